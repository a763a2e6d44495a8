"""Writes sound inputs for one fuzz target, as a start for the fuzzer: seed.py TARGET FOLDER."""

import plistlib
import sys
from pathlib import Path

PACK = Path("build/resources")
SMALL = 20_000


def profile():
    saved = Path(__file__).with_name("sound_profile.plist")
    yield saved.read_bytes()


def settings():
    yield plistlib.dumps({"LanguageType": 1, "master_skin_color": 2, "saveimg_index": 5, "checked_new_photo": False})


def dress():
    yield plistlib.dumps({"hair": 3, "skirt": 8, "clothes": 0, "shoe": 7, "teshu": 1, "underwear": 0, "skin": 2})


def document():
    yield from (path.read_bytes() for path in PACK.glob("game/json/*.json"))
    yield from (path.read_bytes() for path in Path(__file__).parent.glob("sound_*.json"))


def skeleton():
    for path in PACK.glob("game/skeleton/**/*.atlas"):
        folder = path.parent.relative_to(PACK)
        lines = [f"{folder}/{line}" if line.endswith(".png") else line for line in path.read_text().split("\n")]
        yield "\n".join(lines).encode() + b"\0" + path.with_suffix(".json").read_bytes()


def host():
    for action in 3, 54, 56, 68, 91, 119, 120, 6002:
        for text in b"name,value", b"Y", b"{320,90}", b'{"ifButtShow":true,"buttCloseCountdown":3}', b"a|b|":
            yield b"%d\0001\0%s" % (action, text)


target, folder = sys.argv[1], Path(sys.argv[2])
folder.mkdir(parents=True, exist_ok=True)
seeds = {reader.__name__: reader for reader in (profile, settings, dress, document, skeleton, host)}[target]()
for number, seed in enumerate(seed for seed in seeds if len(seed) <= SMALL):
    (folder / f"seed-{number}").write_bytes(seed)
