"""Runs the autoplayer and reads its table."""

import subprocess
import tempfile
from dataclasses import dataclass, fields
from pathlib import Path


@dataclass(frozen=True)
class Year:
    """A line of the table, column by column; docs/pacing.md explains them."""

    year: int
    money: int
    stars: int
    fans: int
    machines: int
    visitors: int
    floors: int
    width: int
    sales: int
    fever: int
    saving: int
    bought: int
    opened: str = ""


def parse(table: str) -> list[Year]:
    numbers = len(fields(Year)) - 1
    rows = (line.split(maxsplit=numbers) for line in table.splitlines()[1:])
    return [Year(*map(int, row[:numbers]), *row[numbers:]) for row in rows]


def play(program: Path, *options: str) -> str:
    """The table of one game in an empty directory. Raises CalledProcessError when the player gets stuck."""
    with tempfile.TemporaryDirectory() as directory:
        command = [program, "--data-dir", directory, *options]
        return subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout
