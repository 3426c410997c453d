"""Packs the game's own tables, as they are and with single cells changed."""

import csv
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "pack"))

import tables

# Table, row id, cells to set. A new id copies the first row; no cells deletes the row.
Edit = tuple[str, int, dict[str, object]]

# Table -> record size, and whether the header announces one record more than there are rows.
FILES = {
    "staff": (588, False), "event": (72, True), "action": (8, True), "post": (156, True),
    "invest": (984, True), "gameType": (44, True), "gameCombo": (132, True), "client": (592, True),
    "arcadeGame": (140, False), "develop": (48, False), "upgrade": (24, False), "message": (2052, False),
}  # fmt: skip

# Table, row id, the whole record as a struct format, and its fields: column names or fixed values.
RECORDS = (
    ("gameType", 2, "20s20si", "english chinese id"),
    ("action", 7, "i4x", "id"),
    ("message", 3, "i1024s1024s", "id english chinese"),
    ("upgrade", 2, "4x5i", "star sales machines fans machine"),
    ("event", 3, "20s20s6i4xB3x", "english chinese id year month week action fever yearly"),
    ("post", 4, "20s100s9i", "english chinese id exp1 exp2 exp3 exp4 develop creative effective service"),
    ("develop", 10, "11iB3x", "id product source staff develop creative effective service days cost fan listed"),
    ("gameCombo", 22, "50s50s7iB3x", "english chinese id machine1 machine2 machine3 machine4 price popularity listed"),
    ("invest", 17, "50s50s50s200s200s402x8i",
     "english chinese image about_english about_chinese id days cost action star prerequisite visitor1 visitor2"),
    ("arcadeGame", 27, "30s30s16s16x9i4xixB2x",
     "english chinese image id genre width price plays popularity fun upkeep cost 29 from_start"),
    ("arcadeGame", 54, "30s30s16s16x9i4xixB2x",
     "english chinese image id genre width price plays popularity fun upkeep cost -1 from_start"),
    ("staff", 20, "20s50s30s200s200s9iB3x12i",
     "english chinese image about_english about_chinese id develop creative effective service salary post -1 cost"
     " 1  1 1 5 1 9 1 post 1  1 1 1 1"),
    ("client", 2, "20s100s30s100s128s128s22s7i8x6iBB2x",
     "english chinese job_english job_chinese about_english about_chinese image id like1 need1 like2 need2 like3"
     " need3 reward_visitor reward_machine reward_money like1 like2 like3 1 0"),
    ("client", 102, "20s100s30s100s128s128s22s7i8x6iBB2x",
     "english chinese job_english job_chinese about_english about_chinese image id awaits need1 like2 need2 like3"
     " need3 reward_visitor reward_machine reward_money like1 like2 like3 0 1"),
)  # fmt: skip

# What the refusal must say, then the edits that earn it.
REFUSALS: tuple[tuple[str, list[Edit]], ...] = (
    ("event.csv, row 2: chinese is 21 bytes long", [("event", 1, {"chinese": "七個字就太長了"})]),
    ("gameType.csv, row 3: english is 20 bytes long", [("gameType", 2, {"english": "x" * 20})]),
    ("client.csv, row 6: about_chinese is missing", [("client", 5, {"about_chinese": ""})]),
    ("cost must be a whole number", [("invest", 1, {"cost": "1,000"})]),
    ("yearly must be no or yes", [("event", 1, {"yearly": "maybe"})]),
    ("id must be from 1", [("event", 1, {"id": 0})]),
    ("days must be from 1", [("develop", 1, {"days": 0})]),
    ("row 3: id 1 is already used in row 2", [("event", 2, {"id": 1})]),
    ("reward_machine 999 is not in arcadeGame.csv", [("client", 5, {"reward_machine": 999})]),
    ("staff.csv, row 3: image nobody.png is nowhere", [("staff", 2, {"image": "nobody.png"})]),
    ("post.csv: the game needs a row for 20", [("post", 20, {})]),
    ("129 visitors and staff", [("staff", 99, {"star": 0})]),
    ("progress items", [("event", 500 + n, {"week": 1}) for n in range(100)]),
    ("combos and recipes", [("gameCombo", 500 + n, {"price": 1}) for n in range(40)]),
    ("room for a width of 1", [("arcadeGame", 34, {"width": 2})]),
    ("must await a machine", [("client", 101, {"awaits": ""})]),
    ("only a special visitor", [("client", 5, {"awaits": 3})]),
    ("awaits 3 is already used", [("client", 101, {"awaits": 3}), ("client", 102, {"awaits": 3})]),
    ("becomes staff 28", [("staff", 28, {})]),
    ("must be the last rows", [("staff", 18, {}), ("client", 91, {"need1": 1})]),
    ("source 3 is already used", [("develop", 1, {"source": 3})]),
    ("product 2 is already used", [("develop", 1, {"product": 2})]),
    ("machine3 must be filled", [("gameCombo", 1, {"machine4": 3})]),
    ("only an investment may", [("event", 1, {"action": 10})]),
    ("action 10 is already used", [("invest", 1, {"action": 10})]),
    ("no investment has action 13", [("invest", 18, {"action": 1})]),
    ("action 9 must follow action 11", [("invest", 20, {"prerequisite": 5})]),
    ("action 13 must follow action 12", [("invest", 18, {"star": 0})]),
    ('no visitor with "rocker"', [("client", n, {"job_english": "Rocker"}) for n in (29, 30, 31)]),
    ("machine 54 cannot be opened at star level 0", [("upgrade", 1, {"machine": 54})]),
    ("machine 29 cannot be opened", [("upgrade", 1, {"machine": 29}), ("develop", 1, {"staff": 3})]),
    ("machine 29 cannot be opened", [("upgrade", 1, {"machine": 29}), ("develop", 1, {"fan": 90})]),
    ("fans can be won at star level 4", [("upgrade", 5, {"fans": 100})]),
    ("only 36 machines fit", [("upgrade", 1, {"machines": 37, "machine": 3})]),
    ("never comes on sale", [("invest", 24, {"prerequisite": 24})]),
    ("row 85: nothing brings this visitor",
     [("invest", 24, {"visitor2": ""}), ("client", 84, {"job_english": "teacher"})]),
    ("can never be developed", [("develop", 35, {"source": 54})]),
    ("nothing opens this machine", [("arcadeGame", 99, {"from_start": "no"})]),
    ("never become a fan",
     [("gameType", 16, {"english": "New"}), ("client", 84, {"like1": 16, "like2": "", "like3": ""})]),
    ("can never be hired", [("staff", 18, {"star": ""})]),
)  # fmt: skip


class TablesTest(unittest.TestCase):
    def setUp(self) -> None:
        self.content = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.content / "assets"
        (self.content / "art").symlink_to(ROOT / "content" / "art")
        self.restore()

    def restore(self) -> None:
        shutil.copytree(ROOT / "content" / "tables", self.content / "tables", dirs_exist_ok=True)

    def rows(self, table: str) -> dict[int, dict[str, str]]:
        with (self.content / "tables" / f"{table}.csv").open(encoding="utf-8-sig", newline="") as file:
            return {int(next(iter(row.values()))): row for row in csv.DictReader(file)}

    def edit(self, table: str, row_id: int, cells: dict[str, object]) -> None:
        """Saves as a spreadsheet does, with a byte-order mark and CR LF."""
        rows = self.rows(table)
        first = next(iter(rows.values()))
        if cells:
            rows[row_id] = rows.get(row_id, first | {"id": row_id}) | cells
        else:
            del rows[row_id]
        with (self.content / "tables" / f"{table}.csv").open("w", encoding="utf-8-sig", newline="") as file:
            writer = csv.DictWriter(file, first.keys())
            writer.writeheader()
            writer.writerows(rows.values())

    def pack(self) -> subprocess.CompletedProcess[str]:
        command = [sys.executable, tables.__file__, "--content", self.content, "--out", self.out]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def record(self, table: str, row_id: int) -> bytes:
        size = FILES[table][0]
        start = 4 + size * list(self.rows(table)).index(row_id)
        return (self.out / f"{table}.db").read_bytes()[start : start + size]

    def test_files_have_the_layout_that_the_game_reads(self) -> None:
        self.assertEqual(self.pack().stderr, "")
        for table, (size, spare) in FILES.items():
            with self.subTest(table):
                data = (self.out / f"{table}.db").read_bytes()
                count = len(self.rows(table)) + spare
                self.assertEqual((data[:4], len(data)), (struct.pack("<i", count), 4 + count * size))

        for table, row_id, layout, fields in RECORDS:
            with self.subTest(table, id=row_id):
                row = self.rows(table)[row_id]
                cells = [row.get(field, field) for field in fields.split()]
                cells = [{"": "0", "no": "0", "yes": "1"}.get(cell, cell) for cell in cells]
                values = [int(cell) if cell.lstrip("-").isdigit() else cell.encode() for cell in cells]
                self.assertEqual(self.record(table, row_id), struct.pack("<" + layout, *values))

    def test_texts_keep_their_blanks_and_line_breaks(self) -> None:
        self.edit("message", 3, {"english": " is\r\nnow\\n ", "chinese": "滿" * 341})
        self.pack()
        expected = struct.pack("<i1024s1024s", 3, b" is\nnow\\n ", "滿".encode() * 341)
        self.assertEqual(self.record("message", 3), expected)

    def test_bad_content_is_refused(self) -> None:
        for reason, edits in REFUSALS:
            with self.subTest(reason):
                self.restore()
                for edit in edits:
                    self.edit(*edit)
                with self.assertRaises(tables.ContentError) as refusal:
                    tables.load(self.content)
                self.assertIn(reason, str(refusal.exception))

    def test_a_malformed_file_fails_the_build_and_writes_nothing(self) -> None:
        for data, reason in (
            ("id,english,chinese\n1,Kids,兒童\n".encode("big5"), "gameType.csv: must be saved as UTF-8"),
            (b"id,english\n", "gameType.csv, row 1: there is no column chinese"),
            (b"id,english,chinese\n\n1,Bats, balls,x\n", "gameType.csv, row 3: has 4 cells, but the header has 3"),
        ):
            with self.subTest(reason):
                (self.content / "tables" / "gameType.csv").write_bytes(data)
                result = self.pack()
                self.assertEqual((result.returncode, result.stderr.strip()), (1, reason))
                self.assertFalse(self.out.exists())


if __name__ == "__main__":
    unittest.main()
