"""Writes sound inputs for one fuzz target, as a start for the fuzzer: seed.py TARGET FOLDER."""

import plistlib
import sys
from pathlib import Path

PACK = Path("build/resources")
SMALL = 20_000


def profile():
    guests = ("1:client_sit:0:1:w01:2:hair02w01:game/skeleton/guest_sit/guestsit01",
              "4:client_stand01:1:2:y03:1:hair01y03:game/skeleton/guest_stand/gueststand2",
              "7:client_stand02:0:3:b02:3:hair03b02:game/skeleton/guest_stand/gueststand03")
    yield plistlib.dumps({"star_number": 40, "keep_shop_days": 6, "gift_left_days": 1, "head_crown": 2,
                          "earned_items": "#baobao_3#item_4", "minigame_5": "1#30#12#2#4#20",
                          "achievement_2": "3#9#1", "clients_data": "#".join(guests)})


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
