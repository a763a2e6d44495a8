"""Runs the baker on small folders of sources, as its users do."""

import json
import os
import plistlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RGB, RGBA = 2, 6


def svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:k="urn:vellory:kit" xmlns:r="urn:vellory:rig">\n{body}\n</svg>'


def picture(name, body='<circle r="9" k:c="pink"/>'):
    return f'<g k:out="{name}" k:box="40 20">{body}</g>'


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art, self.pack = self.folder / "art", self.folder / "pack"
        (self.art / "kit").mkdir(parents=True)
        shutil.copy(ROOT / "art/kit/palette.svg", self.art / "kit")

    def write(self, path, text):
        (self.art / path).write_text(text)

    def run_baker(self, *options):
        command = [sys.executable, ROOT / "tools/bake", "--art", self.art, "--out", self.pack, *options]
        environment = os.environ | {"VELLORY_BAKE_CACHE": str(self.folder / "cache")}
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def bake(self, *options):
        """Returns how many jobs had to run."""
        result = self.run_baker(*options)
        self.assertEqual(result.returncode, 0, result.stderr)
        return int(re.search(r"(\d+) jobs run", result.stdout)[1])

    def baked(self, path):
        return (self.pack / path).read_bytes()

    def format_of(self, path):
        width, height, _, colour_type = struct.unpack(">IIBB", self.baked(path)[16:26])
        return width, height, colour_type

    def test_only_what_depends_on_a_change_is_baked_again(self):
        self.write("kit/motifs.svg", svg('<circle id="dot" r="5" k:c="sky"/>'))
        self.write("user.svg", svg(picture("user.png", '<use href="#dot"/>')))
        self.write("other.svg", svg(picture("other.png")))
        self.assertEqual(self.bake(), 2)
        self.assertEqual(self.bake(), 0)
        before = self.baked("user.png")

        self.write("kit/motifs.svg", svg('<circle id="dot" r="8" k:c="sky"/>'))
        self.assertEqual(self.bake(), 1)
        self.assertNotEqual(self.baked("user.png"), before)

        shutil.rmtree(self.pack)
        self.write("kit/motifs.svg", svg('<circle id="dot" r="5" k:c="sky"/>'))
        self.assertEqual(self.bake(), 0)
        self.assertEqual(self.baked("user.png"), before)

    def test_a_wardrobe_drawing_that_the_doll_cannot_wear_stops_the_bake(self):
        for folder in ("kit", "doll"):
            shutil.copytree(ROOT / "art" / folder, self.art / folder, dirs_exist_ok=True)
        (self.folder / "src").symlink_to(ROOT / "src")
        (self.art / "wardrobe/glasses").mkdir(parents=True)
        cases = [
            ("01-wide.svg", '<circle id="body" cy="200" r="150" k:c="pink"/>', "its slot"),
            ("02-stray.svg", '<circle id="frames" cy="200" r="20" k:c="pink"/>', "draw only inside"),
            ("40-unknown.svg", '<circle id="body" cy="200" r="20" k:c="pink"/>', "no such item"),
        ]
        for name, body, reason in cases:
            with self.subTest(name):
                self.write(f"wardrobe/glasses/{name}", svg(body))
                result = self.run_baker("--only", f"*/{name}")
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, f"{name}.*{reason}")

    def test_a_full_bake_removes_its_stale_outputs_and_nothing_else(self):
        self.write("a.svg", svg(picture("kept.png") + picture("old.png")))
        self.bake()
        (self.pack / "notes.txt").write_text("not the baker's")
        self.write("a.svg", svg(picture("kept.png")))
        self.bake("--only", "kept.png")
        self.assertTrue((self.pack / "old.png").exists())
        self.bake()
        self.assertEqual({path.name for path in self.pack.glob("[!.]*")}, {"kept.png", "notes.txt"})

    def test_a_broken_source_stops_the_bake_with_its_name_and_the_reason(self):
        cases = [
            ("bad.svg", svg("<g>"), "line 3: mismatched tag"),
            ("bad.svg", svg(picture("a.png", '<circle r="4" k:c="pnik"/>')), 'no colour "pnik"'),
            ("bad.svg", svg(picture("a.png", '<circle r="4" k:mirorr=""/>')), "no k:mirorr (<circle> at bad.svg:2)"),
            ("bad.svg", svg(picture("a.png", '<path d="M0 0C1 2 3"/>')), 'cannot read "C1 2 3"'),
            ("bad.svg", svg(picture("a.png", '<g id="me"><use href="#me"/></g>')), "uses itself"),
            ("bad.svg", svg(picture("a.png") * 2), "a.png is also made by"),
            ("bad.svg", svg('<g r:out="a" r:animations="hop 1" r:hip="turn 0:0"/>'), '"hip" is not among'),
            ("bad.svg", svg('<g r:out="a" r:animations="hop 1" r:hop="move 0:5"/>'), "too many or too few numbers"),
            ("bad.svg", svg('<g r:out="a"><g><g r:part="lost"/></g></g>'), "a part must stand directly"),
            ("bad.layout", "document a.json\n  sprite a gone.png", "line 2: the pack has no gone.png"),
            ("bad.layout", "document a.json\n  node a hiden", "line 2: cannot make sense of hiden"),
            ("bad.particles", "effect a.plist sped=3", "has no sped"),
        ]
        for path, text, reason in cases:
            with self.subTest(reason):
                self.write(path, text)
                result = self.run_baker()
                (self.art / path).unlink()
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"art/{path}: ", result.stderr)
                self.assertIn(reason, result.stderr)

    def test_pictures_get_their_size_their_alpha_and_their_chinese_twin(self):
        self.write(
            "a.svg",
            svg(
                '<rect k:out="tight{n:02}.png" k:for="n: 1..2" width="{n*10}" height="6" k:mirror="" fill="red"/>'
                '<g k:out="backdrop.png" k:box="0 0 30 50" k:size="2" k:back="cream"/>'
                + picture("word.png", '<text font-size="16" k:c="rose" k:zh="好">Hi</text>')
            ),
        )
        self.bake()
        self.assertEqual(self.format_of("tight02.png"), (44, 10, RGBA))
        self.assertEqual(self.format_of("backdrop.png"), (60, 100, RGB))
        self.assertEqual([path.name for path in (self.pack / "zh-cn").iterdir()], ["word.png"])
        self.assertNotEqual(self.baked("zh-cn/word.png"), self.baked("word.png"))

    def test_a_layout_follows_its_pictures(self):
        self.write("a.svg", svg(picture("card.png")))
        self.write("a.layout", "document a.json\n  sprite card card.png\n    node pin{n} at=100%-{n},50% for n: 1..2")
        self.bake()
        self.write("a.svg", svg(picture("card.png").replace("40 20", "80 60")))
        self.bake()
        (card,) = json.loads(self.baked("a.json"))["Content"]["Content"]["ObjectData"]["Children"]
        pins = [(pin["Name"], *pin["Position"].values()) for pin in card["Children"]]
        self.assertEqual(pins, [("pin1", 79, 30), ("pin2", 78, 30)])

        self.write("a.svg", svg(""))
        self.assertIn("the pack has no card.png", self.run_baker().stderr)

    def test_a_later_animation_leaves_its_node_at_rest_until_it_plays(self):
        self.write(
            "a.layout",
            "document a.json\n  node a\n  node b at=5,5\n"
            "  animation first\n    a opacity 0=0 .5=1\n"
            "  animation second\n    b offset 0=0,10 backOut 1=0,0",
        )
        self.bake()
        content = json.loads(self.baked("a.json"))["Content"]["Content"]
        ranges = [tuple(each.values()) for each in content["AnimationList"]]
        self.assertEqual(ranges, [("first", 0, 30), ("second", 31, 91)])
        track = content["Animation"]["Timelines"][1]
        self.assertEqual(track["ActionTag"], content["ObjectData"]["Children"][1]["ActionTag"])
        keys = [(key["FrameIndex"], key["Y"], key.get("Tween", True)) for key in track["Frames"]]
        self.assertEqual(keys, [(0, 5, False), (31, 15, True), (91, 5, False)])

    def test_a_rig_becomes_a_skeleton_whose_y_points_up(self):
        self.write(
            "a.svg",
            svg(
                '<g r:out="toy" r:animations="hop 1; rest 2" r:skins="skin tint: a pink; b sky">'
                '<g r:part="lid" r:at="10 -20" r:hop="move 0:0,0 1:3,-4; turn ~2 {90*t}; alpha 0:1:hold 1:0">'
                '<circle r:part="knob{i}" k:for="x: 0 30" r:at="$x -5" r="4" fill="red"/>'
                '<rect width="8" height="6" fill="$tint"/></g></g>'
            ),
        )
        self.bake()
        toy = json.loads(self.baked("toy.json"))
        self.assertEqual(toy["bones"][2], {"name": "lid", "parent": "whole", "x": 10, "y": 20})
        self.assertEqual(toy["bones"][4], {"name": "knob1", "parent": "lid", "x": 30, "y": 5})
        self.assertEqual([slot["name"] for slot in toy["slots"]], ["knob0", "knob1", "lid"])
        knob, twin, *lids = toy["attachments"]
        self.assertEqual(knob["region"], twin["region"])
        self.assertEqual([(lid["skin"], lid["x"], lid["y"]) for lid in lids], [("a", 4, -3), ("b", 4, -3)])

        def last_values(animation):
            return {(line.get("bone") or line["slot"], line["property"]): line["keys"][-1][1] for line in animation["timelines"]}

        hop, rest = map(last_values, toy["animations"])
        self.assertEqual((hop["lid", "offset"], hop["lid", "rotation"], hop["knob1", "alpha"]), ([3, 4], -90, 0))
        self.assertEqual((rest["lid", "offset"], rest["lid", "rotation"], rest["knob1", "alpha"]), ([0, 0], 0, 1))

    def test_recipes_and_dictionaries_become_property_lists(self):
        self.write("a.svg", svg(picture("fx/dot.png")))
        self.write("a.particles", "effect fx/a.plist picture=dot.png time=forever\n  size=40~5>8 gravity=0,-90")
        self.write("a.dict", 'dictionary a.plist\n  titles = One#Two\n  sizes\n    - 2\n    - "3"')
        self.bake()
        effect = plistlib.loads(self.baked("fx/a.plist"))
        expected = {"duration": -1, "startParticleSizeVariance": 5, "finishParticleSize": 8, "gravityy": -90}
        self.assertEqual({key: effect[key] for key in expected}, expected)
        self.assertEqual(plistlib.loads(self.baked("a.plist")), {"titles": "One#Two", "sizes": [2, "3"]})


if __name__ == "__main__":
    unittest.main()
