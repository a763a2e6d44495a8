"""The driver's command line, as an outside script meets it."""

import json
import os
import shutil
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path

DRIVER = os.environ["VELLORY_DRIVE"]
RESOURCES = os.environ["VELLORY_RESOURCES"]

PLAY, SKIP, TROPHIES = "384 226", "680 1300", "587 900"
TO_THE_SHOP = ["step 3.5", f"tap {PLAY}", "step 2.5", f"tap {SKIP}", "step 3"]


def launch(arguments, commands=(), **environment):
    text = "".join(f"{command}\n" for command in commands)
    return subprocess.run([DRIVER, *arguments], input=text, capture_output=True, encoding="utf-8", timeout=300,
                          env=os.environ | environment)


class DriverTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def drive(self, commands, *options, answered=None):
        """The replies of a run on a fresh installation, which must exit cleanly and print nothing but them."""
        run = launch(["--data-dir", tempfile.mkdtemp(dir=self.folder), "--resources", RESOURCES, *options], commands)
        self.assertEqual(run.returncode, 0, run.stderr)
        replies = [json.loads(line) for line in run.stdout.splitlines()]
        self.assertEqual(len(replies), len(commands) if answered is None else answered)
        return replies

    def test_time_and_fingers_lead_from_the_splash_to_the_shop(self):
        commands = ["step 1", "step 2.5", f"down 3 {PLAY}", "move 3 385 227", "up 3 385 227", "step 2.5", f"tap {SKIP}", "step 3"]
        replies = self.drive(commands)
        self.assertEqual(replies[0], {"scene": 0, "time": 1, "visible": [0, 0, 768, 1363]})
        self.assertEqual([reply["scene"] for reply in replies], [0, 11, 11, 11, 11, 11, 0, 1])
        self.assertAlmostEqual(replies[-1]["time"], 9 + 5 / 60, places=2)

    def test_nodes_come_parents_first_with_their_particulars(self):
        replies = self.drive(["step 4", "nodes", *TO_THE_SHOP, "nodes", f"tap {TROPHIES}", "step 2", "nodes"], "--store", "XIAOMI")
        title, shop, trophies = replies[1]["nodes"], replies[7]["nodes"], replies[-1]["nodes"]
        seen = {-1}
        for node in shop:
            self.assertLessEqual({"id", "parent", "class", "name", "tag", "box", "shown", "opacity"}, node.keys())
            self.assertIn(node["parent"], seen)
            seen.add(node["id"])
        named = {node["name"]: node for node in title}
        self.assertEqual(named["bg"]["picture"], "game/p011_welcome/bg.png")
        self.assertEqual(named["bg"]["box"], [0, -218.5, 768, 1800])
        self.assertEqual((named["play"]["animation"], named["play"]["enabled"]), ("aniIdle", True))
        self.assertEqual((named["Text_302_cn"]["text"], named["Text_302_cn"]["shown"]), ("是谁设计的呢？", False))
        owner = next(node for node in shop if node.get("model") == "master")
        self.assertIn("hair", owner["dress"])
        self.assertTrue(any(node.get("skin") and node.get("animation") == "aniIdle" for node in shop))
        self.assertEqual((named["bg"]["userTag"], named["bg"]["userString"]), (-1, ""))
        self.assertIn("master", [node.get("userString") for node in shop])
        bars = [node["percent"] for node in trophies if node["class"] == "ProgressTimer"]
        self.assertEqual((len(bars), set(bars)), (9, {0}))

    def test_events_tell_once_what_the_host_was_asked_and_what_was_heard(self):
        commands = ["answer 79 0", "step 4", "events", "events", "background", "foreground 90", "result 0 68", "step 0.2", "events"]
        replies = self.drive(commands)
        launched, nothing, returned = replies[2], replies[3], replies[-1]
        self.assertIn({"code": 14, "text": ""}, launched["host"])
        self.assertNotIn(19, [call["code"] for call in launched["host"]])
        self.assertEqual((launched["sounds"], launched["missing"]), (["sound/BGM_bg001.mp3"], []))
        self.assertEqual(nothing, {"host": [], "sounds": [], "log": [], "missing": []})
        self.assertIn({"code": 31, "text": "2"}, returned["host"])
        self.assertEqual(len(returned["sounds"]), 1)

    def test_a_file_that_is_not_there_is_missing_once(self):
        pack = self.folder / "pack"
        shutil.copytree(RESOURCES, pack, copy_function=os.symlink)
        (pack / "game/p011_welcome/bg.png").unlink()
        launched, again = self.drive(["step 4", "events", "events"], "--resources", str(pack))[1:]
        self.assertEqual((launched["missing"], again["missing"]), (["game/p011_welcome/bg.png"], []))
        self.assertIn("missing file: game/p011_welcome/bg.png", launched["log"])

    def test_a_shot_has_the_devices_pixels_and_a_profile_its_figures(self):
        file = self.folder / "a shot.png"
        state, _, profile = self.drive(["step 4", f"shot {file}", "profile 3"], "--size", "540x1200", "--host", "desktop")
        self.assertAlmostEqual(state["visible"][2], 613.35, places=1)
        self.assertEqual(struct.unpack(">II", file.read_bytes()[16:24]), (540, 1200))
        for figure in ("floorMs", "drawCalls", "textureBytes", "rssBytes", "objects"):
            self.assertGreater(profile[figure], 0, figure)
        self.assertGreaterEqual(profile["frameMs"]["p99"], profile["frameMs"]["p50"])
        self.assertGreater(profile["frameMs"]["p50"], profile["updateMs"]["p50"])

    def test_a_bad_command_is_answered_and_changes_nothing(self):
        bad = ["", "dance", '"\\', "step", "step -1", "step nan", "step 1 2", "tap 1", "down x 1 2", "key left", "foreground"]
        bad += ["answer", "result 1", "shot", f"shot {DRIVER}/below.png", "profile 0"]
        *errors, state = self.drive([*bad, "step 0"])
        for command, reply in zip(bad, errors):
            self.assertEqual(list(reply), ["error"], command)
        self.assertEqual(state["time"], 0)

    def test_the_seed_alone_decides_the_replies(self):
        def replies(seed):
            return self.drive([*TO_THE_SHOP, "tap 384 680", "step 5", "nodes", "events"], "--seed", seed)

        first = replies("5")
        self.assertEqual(first, replies("5"))
        self.assertNotEqual(first, replies("6"))

    def test_the_run_ends_with_the_game(self):
        for key in ("back", "menu"):
            self.drive(["step 4", f"key {key}", "step 1"], answered=2)

    def test_bad_options_are_refused_on_standard_error(self):
        data = ["--data-dir", str(self.folder)]
        for options, status in [([], 2), (data + ["--size", "big"], 2), (data + ["--seed"], 2), (data + ["--resources", data[1]], 1)]:
            run = launch(options)
            self.assertEqual((run.returncode, run.stdout), (status, ""), options)
            self.assertIn("vellory-drive", run.stderr)

    def test_without_gl_it_says_so_and_stops(self):
        run = launch(["--data-dir", str(self.folder), "--resources", RESOURCES], ["step 1"],
                     SDL_VIDEO_EGL_DRIVER=str(self.folder / "no such library.so"))
        self.assertEqual((run.returncode, run.stdout), (1, ""))
        self.assertIn("vellory-drive: Cannot open a window with OpenGL ES 2.0", run.stderr)
