"""Refuses an #include that runs upward through the layers of src/."""

import re
import sys
from fnmatch import fnmatch
from pathlib import Path

# From the bottom up. A file may include its own layer and those below it, and belongs to the
# highest layer that matches its path.
LAYERS = [
    ["engine/*"],
    ["data/*"],
    ["model/*"],
    ["shell/kit/*"],
    ["dialogs/*", "shell/hud/*"],
    ["shell/title/*", "shell/play/*", "dialogs/*/handlers/*"],
    ["shell/app/*"],
    ["platform/*"],
]

INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def layer_of(path: str) -> int:
    matches = [n for n, layer in enumerate(LAYERS) if any(fnmatch(path, p) for p in layer)]
    return max(matches, default=len(LAYERS))


def main(source_dir: Path) -> int:
    faults = []
    for file in sorted([*source_dir.rglob("*.h"), *source_dir.rglob("*.cpp")]):
        own_layer = layer_of(file.relative_to(source_dir).as_posix())
        for included in INCLUDE.findall(file.read_text(encoding="utf-8")):
            if layer_of(included) > own_layer:
                faults.append(f'{file}: error: "{included}" lies in no layer at or below this file')
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
