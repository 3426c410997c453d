"""Generates the C++ enum `Msg` from the id and key columns of the message table."""

import argparse
import csv
import re
import sys
from pathlib import Path

KEY_PATTERN = re.compile(r"[A-Z][A-Za-z0-9]*")
ID_PATTERN = re.compile(r"[1-9][0-9]{0,8}")  # Nine digits always fit the record's 32-bit id.
COLUMNS = ["id", "key", "english", "chinese"]


class TableError(Exception):
    """A fault in the message table, told with its file and row."""


def read_keys(table: Path) -> dict[int, str]:
    """Returns the key of each message id. Rows are numbered as a spreadsheet shows them."""
    keys: dict[int, str] = {}
    # Spreadsheets often save UTF-8 with a byte order mark.
    with table.open(encoding="utf-8-sig", newline="") as file:
        rows = csv.reader(file)
        if next(rows, None) != COLUMNS:
            raise TableError(f"{table}: row 1: the header must be {','.join(COLUMNS)}")
        for number, row in enumerate(rows, start=2):
            if not row:
                continue
            where = f"{table}: row {number}"
            if len(row) != len(COLUMNS):
                raise TableError(f"{where}: {len(row)} columns instead of {len(COLUMNS)}")
            id_text, key = row[:2]
            if not ID_PATTERN.fullmatch(id_text):
                raise TableError(f"{where}: id {id_text!r} is not a number from 1 to 999999999")
            if not KEY_PATTERN.fullmatch(key):
                raise TableError(f"{where}: key {key!r} is not UpperCamelCase")
            if int(id_text) in keys:
                raise TableError(f"{where}: id {id_text} is used twice")
            if key in keys.values():
                raise TableError(f"{where}: key {key} is used twice")
            keys[int(id_text)] = key
    return keys


def render_header(keys: dict[int, str]) -> str:
    enumerators = "".join(f"    {key} = {number},\n" for number, key in sorted(keys.items()))
    return (
        "// Generated from content/tables/message.csv. Edit the table, not this file.\n"
        "#pragma once\n\n"
        "namespace kelvaro {\n\n"
        f"enum class Msg : int {{\n{enumerators}}};\n\n"
        "} // namespace kelvaro\n"
    )


def write_if_changed(path: Path, text: str) -> None:
    """Leaves an up-to-date file alone, so that rewording a message recompiles nothing."""
    data = text.encode()
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, required=True, help="the content directory")
    parser.add_argument("--out", type=Path, required=True, help="the header to write")
    args = parser.parse_args()

    table = args.content / "tables" / "message.csv"
    try:
        write_if_changed(args.out, render_header(read_keys(table)))
    except (UnicodeDecodeError, csv.Error) as error:
        sys.exit(f"{table}: not a UTF-8 CSV file: {error}")
    except (TableError, OSError) as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
