"""The message enum generator, run as the build runs it."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "pack" / "message_ids.py"


class MessageIdsTest(unittest.TestCase):
    def setUp(self) -> None:
        self.content = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.content / "tables").mkdir()
        self.header = self.content / "generated" / "Msg.h"

    def generate(self, rows: str) -> subprocess.CompletedProcess[str]:
        table = self.content / "tables" / "message.csv"
        table.write_text("id,key,english,chinese\n" + rows, encoding="utf-8-sig")
        command = [sys.executable, SCRIPT, "--content", self.content, "--out", self.header]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def test_header_follows_the_keys_and_not_the_wording(self) -> None:
        self.generate('7,Hello,"Well,\nhello",你好\n')
        self.assertIn("enum class Msg : int {\n    Hello = 7,\n};", self.header.read_text())

        os.utime(self.header, (0, 0))
        self.assertEqual(self.generate("7,Hello,Hi,嗨\n").returncode, 0)
        self.assertEqual(self.header.stat().st_mtime, 0)

        self.generate("8,Hello,Hi,嗨\n")
        self.assertIn("Hello = 8,", self.header.read_text())

    def test_bad_rows_are_refused_with_row_and_reason(self) -> None:
        cases = {
            "1,Other,a,b": "id 1 is used twice",
            "2,Ok,a,b": "key Ok is used twice",
            "0,Zero,a,b": "id '0'",
            "4294967296,Huge,a,b": "id '4294967296'",
            "2,Two Words,a,b": "key 'Two Words'",
            "2,delete,a,b": "key 'delete'",
            "2,Comma,a, unquoted,b": "5 columns",
        }
        for row, reason in cases.items():
            with self.subTest(row):
                result = self.generate(f'1,Ok,"two\nlines",b\n{row}\n')
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"message.csv: row 3: {reason}", result.stderr)
                self.assertFalse(self.header.exists())


if __name__ == "__main__":
    unittest.main()
