"""Runs tools/pack/art.py on a small content directory."""

import plistlib
import random
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "pack" / "art.py"
MANIFEST = """name,width,height,sheet,x,y
name box.png,20,8,,,
star.png,5,4,menu.png,30,10
bar.png,9,2,menu.png,35,12
wall.png,200,6,game.plist,,
roof.png,100,9,game.plist,,
post.png,3,7,game.plist,,
"""
PICTURES = {
    "dialogs/name box.png": (20, 8), "dialogs/star.png": (5, 4), "hud/bar.png": (9, 2),
    "building/wall.png": (200, 6), "building/roof.png": (100, 9), "building/post.png": (3, 7),
    "machines/racer.png": (64, 32), "visitors/kid.png": (76, 32),
}


class ArtTest(unittest.TestCase):
    def pack(self, changes=None, manifest=MANIFEST, table="image,width\nracer.png,2\nlater.png,1\n"):
        """Packs PICTURES, drawn as noise; `changes` resizes, adds or (with None) removes some."""
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        content = Path(directory.name)
        self.out = content / "out"
        self.pixels = {}
        for name, size in {**PICTURES, **(changes or {})}.items():
            path = content / "art" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            if size:
                self.pixels[path.name] = random.Random(name).randbytes(4 * size[0] * size[1])
                Image.frombytes("RGBA", size, self.pixels[path.name]).save(path)
        (content / "art" / "pictures.csv").write_text(manifest)
        if table:
            (content / "tables").mkdir()
            (content / "tables" / "arcadeGame.csv").write_text(table)
        return subprocess.run([sys.executable, SCRIPT, "--content", content, "--out", self.out],
                              capture_output=True, text=True, check=False)

    def cut(self, name, x, y, width, height):
        with Image.open(self.out / name) as image:
            return image.crop((x, y, x + width, y + height)).tobytes()

    def test_stages_files_flat_and_pieces_at_their_rectangles(self):
        self.assertEqual(self.pack(table=None).returncode, 0)
        for name, size in PICTURES.items():
            self.assertEqual(self.cut(Path(name).name, 0, 0, *size), self.pixels[Path(name).name])
        self.assertEqual(self.cut("menu.png", 30, 10, 5, 4), self.pixels["star.png"])
        self.assertEqual(self.cut("menu.png", 35, 12, 9, 2), self.pixels["bar.png"])

    def test_frames_cut_back_to_their_pictures_and_bleed_their_edges(self):
        self.assertEqual(self.pack().returncode, 0)
        frame_list = plistlib.loads((self.out / "game.plist").read_bytes())
        sheet, frames = frame_list["image"], frame_list["frames"]
        self.assertEqual((sheet, sorted(frames)), ("game.png", ["post.png", "roof.png", "wall.png"]))
        for name, (x, y, width, height) in frames.items():
            self.assertEqual(self.cut(sheet, x, y, width, height), self.pixels[name])
            self.assertEqual(self.cut(sheet, x - 1, y, 1, height), self.cut(sheet, x, y, 1, height))
            self.assertEqual(self.cut(sheet, x, y + height, width, 1),
                             self.cut(sheet, x, y + height - 1, width, 1))

    def test_refuses_by_name_and_writes_nothing(self):
        cases = [
            ("star.png: listed", {"dialogs/star.png": None}, MANIFEST),
            ("star.png: is 6x4, must be 5x4", {"dialogs/star.png": (6, 4)}, MANIFEST),
            ("same name as dialogs/star.png", {"hud/Star.png": (5, 4)}, MANIFEST),
            ("game.png: hud/game.png", {"hud/game.png": (1, 1)}, MANIFEST),
            ("racer.png: is 32x32, must be 64x32", {"machines/racer.png": (32, 32)}, MANIFEST),
            ("spare.png: is 32x33", {"machines/spare.png": (32, 33)}, MANIFEST),
            ("kid.png: is 57x32", {"visitors/kid.png": (57, 32)}, MANIFEST),
            ("cook.png: is 76x30", {"staff/cook.png": (76, 30)}, MANIFEST),
            ("bar.png: overlaps star.png", {}, MANIFEST.replace("35,12", "34,12")),
            ("pictures.csv, line 4", {}, MANIFEST.replace("35,12", ",")),
        ]
        for message, changes, manifest in cases:
            with self.subTest(message):
                result = self.pack(changes, manifest)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertFalse(self.out.exists())


if __name__ == "__main__":
    unittest.main()
