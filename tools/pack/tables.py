"""Checks content/tables/*.csv and packs them into the game's twelve .db files."""

import argparse
import csv
import sys
from pathlib import Path

import table_checks
import table_unlocks
from table_layouts import TABLES, Content, ContentError, Row, Table


def read_lines(path: Path) -> list[list[str]]:
    try:
        with path.open(encoding="utf-8-sig", newline="") as file:
            return list(csv.reader(file, strict=True))
    except UnicodeDecodeError:
        raise ContentError(f"{path.name}: must be saved as UTF-8") from None
    except (OSError, csv.Error) as error:
        raise ContentError(f"{path.name}: {error}") from None


def read_table(table: Table, directory: Path) -> dict[int, Row]:
    """Columns that the table does not know are left to the editor, for notes."""
    header, *lines = read_lines(directory / f"{table.name}.csv") or [[]]
    for column in table.columns:
        if column.name not in header:
            raise Row(table.name, 1, {}).error(f"there is no column {column.name}")

    rows: dict[int, Row] = {}
    key = table.columns[0].name
    for number, line in enumerate(lines, start=2):
        if not any(line):
            continue
        row = Row(table.name, number, {})
        if len(line) != len(header):
            raise row.error(f"has {len(line)} cells, but the header has {len(header)}")
        for column in table.columns:
            try:
                row.cells[column.name] = column.parse(line[header.index(column.name)].replace("\r\n", "\n"))
            except ValueError as reason:
                raise row.error(f"{column.name} {reason}") from None
        if (earlier := rows.setdefault(row[key], row)) is not row:
            raise row.error(f"{key} {row[key]} is already used in row {earlier.number}")
    return rows


def load(content_dir: Path) -> Content:
    content = {table.name: read_table(table, content_dir / "tables") for table in TABLES}
    table_checks.check(content)
    table_checks.check_images(content, content_dir / "art")
    table_unlocks.walk(content)
    return content


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, required=True, help="the content directory")
    parser.add_argument("--out", type=Path, required=True, help="the asset directory")
    arguments = parser.parse_args()

    try:
        content = load(arguments.content)
    except ContentError as error:
        sys.exit(str(error))
    arguments.out.mkdir(parents=True, exist_ok=True)
    for table in TABLES:
        (arguments.out / f"{table.name}.db").write_bytes(table.pack(content))


if __name__ == "__main__":
    main()
