"""Measures the rendered tunes as a player's decoder hears them, and tries the notation on small scores."""

import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "pack"))

import music

HEADER = "file t.wav\ntempo 120\nvoice lead flute\norder A\nsection A\nchords Dm\n"


def decode(path: Path) -> np.ndarray:
    if path.suffix == ".mp3":
        subprocess.run(["lame", "--quiet", "--decode", path, path.with_suffix(".wav")], check=True)
    with wave.open(str(path.with_suffix(".wav"))) as file:
        return np.frombuffer(file.readframes(file.getnframes()), "<i2").reshape(-1, 2) / 32768


class TunesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls) -> None:
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, music.__file__, "--content", ROOT / "content", "--out", out], check=True)
            cls.tunes = {name: decode(Path(out, name)) for name in ("1.mp3", "2.wav", "3.wav")}

    def test_the_play_tune_is_long(self) -> None:
        self.assertGreaterEqual(len(self.tunes["2.wav"]) / music.RATE, 90)

    def test_they_are_alike_in_loudness_and_do_not_clip(self) -> None:
        decibels = [20 * np.log10(tune.std()) for tune in self.tunes.values()]
        self.assertLess(max(decibels) - min(decibels), 1)
        self.assertGreater(min(decibels), -24)
        self.assertLess(max(np.abs(tune).max() for tune in self.tunes.values()), 0.98)

    def test_they_loop_on_the_bar_without_a_click(self) -> None:
        for path in (ROOT / "content" / "music").glob("*.score"):
            score = music.parse_score(path.read_text(encoding="utf-8"))
            tune = self.tunes[score.file]
            with self.subTest(score.file):
                bars = len(tune) / music.RATE * score.tempo / 60 / music.BEATS_PER_BAR
                self.assertAlmostEqual(bars, round(bars), delta=0.001)
                self.assertLess(np.abs(tune[0] - tune[-1]).max(), 0.02)
                self.assertGreater(tune[: music.RATE // 100].std(), 0.02)


class NotationTest(unittest.TestCase):
    def test_notes_and_degrees_sound_at_their_pitch(self) -> None:
        for step, hertz in (("A4", 440), ("Bb3", 233.1), ("F#5", 740), ("3", 349.2), ("8", 587.3)):
            with self.subTest(step):
                left = music.render(music.parse_score(f"{HEADER}lead {step} - - ."))[:, 0]
                heard = np.abs(np.fft.rfft(left)).argmax() * music.RATE / len(left)
                self.assertAlmostEqual(heard, hertz, delta=hertz * 0.01)

    def test_the_last_note_rings_over_the_beginning(self) -> None:
        mix = music.render(music.parse_score(f"{HEADER}lead . A4"))
        self.assertGreater(mix[:500].std(), 0.02)

    def test_slips_are_refused(self) -> None:
        for line, complaint in (
            ("lead A4 B4 C5", "line 7: a bar needs"),
            ("lead A4 | B4", "do not fit section A"),
            ("lead H4", "'H4' is not a note"),
            ("laed A4", "line 7: cannot read"),
            ("order B", "no section B"),
            ("voice beat drums\nbeat k", "would clip"),
        ):
            with self.subTest(line), self.assertRaisesRegex(music.ScoreError, complaint):
                music.render(music.parse_score(HEADER + line))


if __name__ == "__main__":
    unittest.main()
