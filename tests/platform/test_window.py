"""Plays the real window under Xvfb, with real mouse and key events."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest
from collections.abc import Callable
from pathlib import Path

import numpy as np
from PIL import Image, ImageGrab

PROGRAM = Path(os.environ["KELVARO_PROGRAM"]).resolve()
ASSETS = PROGRAM.parent / "assets"
PATIENCE = 40  # seconds; only a failing test waits that long
AUDIO_BYTES_A_SECOND = 44100 * 4

# A picture and its centre, from the top left of a window with one pixel to a point.
Sight = tuple[str, int, int]
START_BUTTON = ("menu_btn_off.png", 160, 310)
WIDE_START_BUTTON = ("menu_btn_off.png", 240, 182)
MANUAL_CARD = ("blug_bg.png", 160, 274)
NAME_FIELD = ("name box.png", 160, 190)
NAMING_BOX = ("pop_up_S.png", 160, 216)
NAMING_OK = ("change_btn.png", 95, 300)
WIDE_TOP_BAR = ("interface_h.png", 240, 16)
CONFIRM_BUTTON = (296, 386)
WHEEL_UP, WHEEL_DOWN = 4, 5


class Case(unittest.TestCase):
    def setUp(self) -> None:
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.folder),
            "LANG": "C.UTF-8",
            # The graphics drivers keep memory until the process ends.
            "ASAN_OPTIONS": "detect_leaks=0",
        }


class CommandLineTest(Case):
    def run_program(self, program: Path, *options: str) -> subprocess.CompletedProcess:
        return subprocess.run(
            [program, *options], env=self.environment, capture_output=True, text=True, timeout=PATIENCE
        )

    def test_help_needs_no_display(self) -> None:
        result = self.run_program(PROGRAM, "--help")
        self.assertEqual(result.returncode, 0)
        self.assertIn("--data-dir", result.stdout)

    def test_each_obstacle_gets_one_line_and_a_failing_status(self) -> None:
        without_assets = Path(shutil.copy(PROGRAM, self.folder))
        for program, options, word in [
            (PROGRAM, ["--fast"], "--fast"),
            (PROGRAM, ["--size", "640"], "--size"),
            (PROGRAM, ["--size", "0x960"], "--size"),
            (PROGRAM, ["--size", "640x960x2"], "--size"),
            (PROGRAM, ["--lang", "fr"], "--lang"),
            (PROGRAM, ["--data-dir"], "--data-dir"),
            (PROGRAM, ["--data-dir", "/dev/null/saves"], "data directory"),
            (PROGRAM, [], "display"),
            (without_assets, [], "assets"),
        ]:
            with self.subTest(options=options, word=word):
                result = self.run_program(program, *options)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\Akelvaro: .*{word}.*\n\Z")


class WindowTest(Case):
    def setUp(self) -> None:
        super().setUp()
        server = self.start(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x600x24"],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        self.environment["DISPLAY"] = f":{int(server.stdout.readline())}"

    def start(self, command: list, **streams: int) -> subprocess.Popen:
        process = subprocess.Popen(command, env=self.environment, cwd=self.folder, **streams)
        self.enterContext(process)
        self.addCleanup(process.terminate)
        return process

    def launch(self, *options: str) -> None:
        self.game = self.start([PROGRAM, *options])
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Kelvaro$")
        self.xdotool("windowmove", self.window, 0, 0, "windowfocus", self.window)

    def quit(self) -> None:
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0)

    def xdotool(self, *words: object) -> str:
        command = ["xdotool", *map(str, words)]
        return subprocess.check_output(command, env=self.environment, text=True, timeout=PATIENCE).strip()

    def grab(self) -> np.ndarray:
        return np.asarray(ImageGrab.grab(xdisplay=self.environment["DISPLAY"]))

    def sees(self, sight: Sight) -> bool:
        """Whether most of the picture is there; a caption may cover the rest."""
        name, x, y = sight
        picture = np.asarray(Image.open(ASSETS / name).convert("RGBA"))
        height, width = picture.shape[:2]
        screen = self.grab()
        # A side of odd length may be rounded either way.
        for top in {y - height // 2, y - (height + 1) // 2}:
            for left in {x - width // 2, x - (width + 1) // 2}:
                same = (screen[top : top + height, left : left + width] == picture[..., :3]).all(axis=2)
                if same[picture[..., 3] == 255].mean() > 0.6:
                    return True
        return False

    def wait_until(self, what: str, condition: Callable[[], object]) -> None:
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertIsNone(self.game.poll(), f"the game ended before {what}")
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            time.sleep(0.1)

    def wait_for(self, sight: Sight) -> None:
        self.wait_until(sight[0], lambda: self.sees(sight))

    def click(self, x: int, y: int) -> None:
        self.xdotool("mousemove", x, y, "click", 1)

    def press(self, sight: Sight) -> None:
        self.wait_for(sight)
        self.click(*sight[1:])

    def type_name(self, *keys: str) -> None:
        self.press(NAME_FIELD)
        self.wait_for(NAMING_BOX)
        self.xdotool("key", *keys)

    def assert_wheel_zooms(self, button: int) -> None:
        """Watches the soil, which no card covers and only a zoom or a drag can move."""
        soil = np.s_[384:404, 0:260]
        before = self.grab()[soil]

        def has_zoomed() -> bool:
            # A card may have come up, and the view stands still under it.
            self.click(*CONFIRM_BUTTON)
            self.xdotool("sleep", 0.1, "mousemove", 160, 280, "click", button, "sleep", 0.3)
            return (self.grab()[soil] != before).any(axis=2).mean() > 0.3

        self.wait_until("the zoom", has_zoomed)

    def hears_music(self) -> bool:
        sound = self.folder / "sound.raw"
        return any(sound.read_bytes()[-AUDIO_BYTES_A_SECOND // 2 :])

    def test_from_the_title_to_a_running_center(self) -> None:
        self.environment |= {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": "sound.raw"}
        self.launch("--size", "320x480", "--data-dir", "saves")
        self.press(START_BUTTON)
        self.wait_until("the music", self.hears_music)
        self.press(MANUAL_CARD)

        self.type_name("x", "Escape")
        self.type_name("BackSpace", "t", "e", "space", "2", "Return")
        self.press(NAMING_OK)

        # The center opens after the last of the opening cards, and its first day saves the game.
        save = self.folder / "saves" / "save_0_0.dat"
        self.wait_until("the first save", lambda: save.exists() or self.click(*CONFIRM_BUTTON))
        self.assertEqual(save.read_bytes().partition(b"\0")[0], b"Kite 2")

        self.assert_wheel_zooms(WHEEL_UP)
        self.assert_wheel_zooms(WHEEL_DOWN)

        self.xdotool("windowsize", self.window, 480, 320)
        self.wait_for(WIDE_TOP_BAR)

        self.xdotool("windowunmap", self.window)
        self.wait_until("silence in the background", lambda: not self.hears_music())
        self.xdotool("windowmap", self.window)
        self.wait_until("the music's return", self.hears_music)
        self.quit()

    def test_starts_wide_and_without_an_audio_device(self) -> None:
        self.environment["SDL_AUDIODRIVER"] = "none"
        self.launch("--size", "480x320")
        self.wait_for(WIDE_START_BUTTON)
        self.quit()
        self.assertTrue(any((self.folder / ".local/share/kelvaro").iterdir()))


if __name__ == "__main__":
    unittest.main()
