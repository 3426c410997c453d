"""Loads libkelvaro.so into a real JVM, with the Java side of jvm/."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

RELEASE = Path(os.environ["KELVARO_RELEASE_DIR"])
LIBRARY = RELEASE / "libkelvaro.so"
SOURCES = Path(__file__).parent / "jvm"
JDK = Path("/usr/lib/jvm/default-java/bin")


def run(*command: object) -> str:
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, encoding="utf-8")
    if result.returncode != 0:
        raise AssertionError(f"{command[0]} failed:\n{result.stdout}")
    return result.stdout


class NativeLibraryTest(unittest.TestCase):
    def play(self, scenario: str, left_out: tuple[str, ...] = ()) -> None:
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        run(JDK / "javac", "-encoding", "UTF-8", "-d", folder, *SOURCES.rglob("*.java"))
        for name in left_out:
            (folder / "com/zundora/kelvaro" / f"{name}.class").unlink()
        output = run(
            *(JDK / "java", "-Xcheck:jni", "-cp", folder, f"-Djava.library.path={RELEASE}"),
            f"-XX:ErrorFile={folder}/crash.log",
            *("com.zundora.kelvaro.Scenarios", scenario, os.environ["KELVARO_SURFACE"]),
            *(RELEASE / "assets", folder),
        )
        # The JVM only warns of a pending exception or of leaked references.
        self.assertNotIn("WARNING", output)

    def test_plays_from_the_title_to_a_saved_game(self) -> None:
        self.play("whole")

    def test_plays_without_the_optional_classes(self) -> None:
        self.play("bare", left_out=("KelvaroAndroid", "Utils", "Music"))

    def test_exports_only_its_entry_points_and_needs_no_sdl(self) -> None:
        prefix = "Java_com_zundora_kelvaro_"
        renderer = ["Configure", "Init", "Render", "Touch", "Pause", "Resume"]
        self.assertCountEqual(
            run("nm", "--dynamic", "--defined-only", "--just-symbols", LIBRARY).split(),
            ["JNI_OnLoad", f"{prefix}KelvaroAndroid_openNamingDialog"]
            + [f"{prefix}KelvaroRenderer_native{name}" for name in renderer],
        )
        self.assertNotIn("SDL", run("ldd", LIBRARY))


if __name__ == "__main__":
    unittest.main()
