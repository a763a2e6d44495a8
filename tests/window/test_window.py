"""The real program in a real window, on a display of its own, played with the mouse and the keyboard."""

import os
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

GAME = os.environ["VELLORY_GAME"]
WIDTH, HEIGHT = 384, 682
PATIENCE = 90

# Places in the window's pixels, and the colours by which they are known.
PLAY, PLAY_COLOUR = (166, 569), (95, 208, 180)
SKIP, SKIP_COLOUR = (316, 32), (180, 140, 242)
PARENTS, OK, OK_COLOUR = (46, 34), (156, 431), (95, 208, 180)


def environment(folder, **more):
    outside = {name: value for name, value in os.environ.items() if "DISPLAY" not in name and name != "SDL_VIDEODRIVER"}
    return outside | {"HOME": folder, "XDG_DATA_HOME": folder, "XDG_RUNTIME_DIR": folder, "SDL_AUDIODRIVER": "dummy"} | more


class FailureTest(unittest.TestCase):
    def test_what_stops_the_game_is_said_plainly(self):
        with tempfile.TemporaryDirectory() as folder:
            for options, status, words in [
                (["--colour"], 2, "unknown option '--colour'"),
                (["--size", "huge"], 2, "WIDTHxHEIGHT"),
                (["--resources", folder], 1, f"no resource pack in {folder}"),
                (["--data-dir", "/proc/vellory"], 1, "cannot keep the saves in /proc/vellory"),
                ([], 1, "no display"),
            ]:
                with self.subTest(options):
                    run = subprocess.run([GAME, *options], env=environment(folder), capture_output=True, text=True, timeout=PATIENCE)
                    self.assertEqual((run.returncode, run.stdout), (status, ""))
                    self.assertIn(words, run.stderr)


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        # The window fills the screen, whose pixels the server keeps in a file.
        screen = ["-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", self.folder]
        server = self.start(["Xvfb", "-displayfd", "1", "-nolisten", "tcp", *screen], stdout=subprocess.PIPE, text=True)
        self.environment = environment(self.folder, DISPLAY=":" + server.stdout.readline().strip())
        self.game = self.start([GAME, "--store", "GOOGLE_PLAY", "--size", f"{WIDTH}x{HEIGHT}"], env=self.environment)

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, timeout=PATIENCE)

    def click(self, place):
        self.xdotool("mousemove", *place, "click", 1)

    def press(self, key):
        self.xdotool("search", "--name", "^Vellory$", "windowfocus", "--sync")
        self.xdotool("key", key)

    def colour_at(self, place):
        dump = Path(self.folder, "Xvfb_screen0").read_bytes()
        header = struct.unpack(">25I", dump[:100])
        pixels, bytes_per_line = header[0] + 12 * header[19], header[12]
        blue, green, red = dump[pixels + place[1] * bytes_per_line + place[0] * 4 :][:3]
        return red, green, blue

    def shows(self, place, colour):
        return all(abs(seen - wanted) < 45 for seen, wanted in zip(self.colour_at(place), colour))

    def wait_for(self, what, done, meanwhile=lambda: None):
        deadline = time.monotonic() + PATIENCE
        while not done():
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            self.assertIsNone(self.game.poll(), f"the game ended before {what}")
            meanwhile()
            time.sleep(0.1)

    def wait_for_title(self):
        self.wait_for("the title", lambda: self.shows(PLAY, PLAY_COLOUR))

    def test_from_the_title_through_skip_to_the_shop_and_closed_there(self):
        self.wait_for("the start picture", lambda: min(self.colour_at(PLAY)) > 150)
        self.wait_for_title()
        self.click(PLAY)
        self.wait_for("the story", lambda: self.shows(SKIP, SKIP_COLOUR) and not self.shows(PLAY, PLAY_COLOUR))
        # Far sooner than the story would lead there by itself.
        started = time.monotonic()
        self.wait_for("the shop's first day", Path(self.folder, "vellory/master_data.plist").exists, lambda: self.click(SKIP))
        self.assertLess(time.monotonic() - started, 35)
        # The same request to quit reaches the game from a window manager's close button.
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0)

    def test_a_message_takes_a_click_or_escape_and_then_escape_ends_the_game(self):
        for dismiss in (lambda: self.click(OK), lambda: self.press("Escape")):
            self.wait_for_title()
            self.click(PARENTS)
            self.wait_for("the message", lambda: self.shows(OK, OK_COLOUR) and not self.shows(PLAY, PLAY_COLOUR))
            dismiss()
        self.wait_for_title()
        self.press("Escape")
        self.assertEqual(self.game.wait(PATIENCE), 0)
