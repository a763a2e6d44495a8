"""The real program in a real window, on a display of its own, played with the mouse and the keyboard."""

import ctypes
import ctypes.util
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


def cpu_seconds(pid):
    """The processor time that a process has used so far."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


class Display:
    """As much of Xlib as a window manager needs to read a window's icon and to ask the window to close."""

    CLIENT_MESSAGE, ANY_TYPE = 33, 0

    def __init__(self, name):
        self.x = x = ctypes.CDLL(ctypes.util.find_library("X11"))
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
        x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                         ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        x.XFlush.argtypes = x.XCloseDisplay.argtypes = x.XFree.argtypes = [ctypes.c_void_p]
        self.display = x.XOpenDisplay(name.encode())

    def close(self):
        self.x.XCloseDisplay(self.display)

    def atom(self, name):
        return self.x.XInternAtom(self.display, name.encode(), False)

    def icon_size(self, window):
        """The width and height of the first picture in the window's icon, or None."""
        kind, unit, count, rest, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        self.x.XGetWindowProperty(self.display, window, self.atom("_NET_WM_ICON"), 0, 2, False, self.ANY_TYPE,
                                  kind, unit, count, rest, data)
        if not data.value:
            return None
        size = tuple(ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[:count.value])
        self.x.XFree(data)
        return size if count.value == 2 else None

    def ask_to_close(self, window):
        event = XEvent()
        event.client = ClientMessage(type=self.CLIENT_MESSAGE, window=window, message_type=self.atom("WM_PROTOCOLS"),
                                     format=32, data=(ctypes.c_long * 5)(self.atom("WM_DELETE_WINDOW")))
        self.x.XSendEvent(self.display, window, False, 0, ctypes.byref(event))
        self.x.XFlush(self.display)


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


    def test_the_game_needs_no_java(self):
        self.assertNotIn("libjvm", subprocess.run(["ldd", GAME], capture_output=True, text=True, check=True).stdout)


class ScreenTest(unittest.TestCase):
    """A display of its own, whose pixels the server keeps in a file, and the game on it."""

    SCREEN = (WIDTH, HEIGHT)
    OPTIONS = ["--size", f"{WIDTH}x{HEIGHT}"]

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory())
        screen = ["-screen", "0", "{}x{}x24".format(*self.SCREEN), "-fbdir", self.folder]
        server = self.start(["Xvfb", "-displayfd", "1", "-nolisten", "tcp", *screen], stdout=subprocess.PIPE, text=True)
        self.environment = environment(self.folder, DISPLAY=":" + server.stdout.readline().strip())
        self.game = self.start([GAME, "--store", "GOOGLE_PLAY", *self.OPTIONS], env=self.environment)
        self.display = Display(self.environment["DISPLAY"])
        self.addCleanup(self.display.close)

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words):
        run = subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, timeout=PATIENCE,
                             capture_output=True, text=True)
        return run.stdout

    def window(self):
        self.wait_for("the window", lambda: subprocess.run(["xdotool", "search", "--name", "^Vellory$"],
                                                           env=self.environment, capture_output=True).returncode == 0)
        return int(self.xdotool("search", "--name", "^Vellory$").split()[0])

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



class WindowTest(ScreenTest):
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
        # What a window manager's close button sends.
        self.display.ask_to_close(self.window())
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

    def test_a_minimised_game_rests_and_comes_back(self):
        self.wait_for_title()
        # A window manager takes a minimised window off the screen, as this does.
        self.xdotool("windowunmap", "--sync", self.window())
        self.wait_for("the window to go", lambda: not self.shows(PLAY, PLAY_COLOUR))
        used = cpu_seconds(self.game.pid)
        time.sleep(3)
        self.assertLess(cpu_seconds(self.game.pid) - used, 0.1)

        self.xdotool("windowmap", "--sync", self.window())
        self.wait_for_title()
        self.click(PLAY)
        self.wait_for("the story", lambda: self.shows(SKIP, SKIP_COLOUR))
        # The same request to quit comes when the desktop session ends.
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0)


class FittedWindowTest(ScreenTest):
    SCREEN = (1000, 600)
    OPTIONS = []

    def test_the_window_stands_upright_on_a_wide_screen_and_shows_the_icon(self):
        window = self.window()
        geometry = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        x, y, width, height = (int(geometry[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))
        self.assertGreater(height, 1.7 * width)
        self.assertTrue(0 <= x and x + width <= self.SCREEN[0] and 0 <= y and y + height <= self.SCREEN[1])
        self.assertGreater(height, 0.8 * self.SCREEN[1])
        icon = self.display.icon_size(window)
        self.assertIsNotNone(icon, "the window has no icon")
        self.assertEqual(icon[0], icon[1])
        self.assertGreaterEqual(icon[0], 32)
