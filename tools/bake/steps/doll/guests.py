"""The guests of the shop (art/doll/guests.toml): the same doll, with her outfit baked in."""

from itertools import groupby

from bake import kit
from bake.steps.doll import figure, motion, rig, tables
from bake.steps.doll.figure import Look
from bake.steps.doll.puppet import Puppet

VARIANTS = (1, 2, 3)
_RENAMED = {"aniSmile": "aniHappy"}
# Seen from the front, a lap is the stretch from hips to knees made short and a little wide.
_LAP_TOP, _LAP_BOTTOM, _LAP_SPREAD, _SEAT_DROP = 448, 608, 0.14, 84


def poses():
    return rig.settings("guests")


def base_path(pose, skin):
    return poses()[pose]["path"].format(skin=skin)


def skin_name(skin, hair, face):
    return f"hair{hair:02}{_face_key(skin, face)}"


def bake_guest(pose, skin):
    return guest(pose, skin).files(base_path(pose, skin))


def guest(pose, skin):
    settings = poses()[pose]
    outfit = {"skirt": _drawing(settings["outfits"][skin - 1]), "baobao": _drawing(settings.get("carries"))}
    looks = {}
    for hair in VARIANTS:
        items = outfit | {"hair": tables.default_hair()[_face_key(skin, hair)]}
        looks |= {skin_name(skin, hair, face): Look(skin, face, items=items) for face in VARIANTS}
    return dressed(looks, settings["posture"], _drawing(settings.get("seat")))


def dressed(looks, posture=None, seat=None):
    """A puppet with one skin for each of {skin name: Look}. Neighbouring layers that bend alike become one picture."""
    puppet = Puppet(_seated) if seat else Puppet()
    if seat:
        puppet.slot("seat", "root", "seat")
        puppet.picture("seat", "seat", "root", kit.expand(f'<use href="{seat}"/>'))
    sample = next(iter(looks.values())).but(laugh=1)
    worn = [layer for layer in rig.layers() if layer.of == "hair" or figure.markup(sample, [layer])]
    for _, neighbours in groupby(worn, _sharing):
        _add_slot(puppet, list(neighbours), looks)
    for name in motion.names():
        animation, lids = motion.add(puppet.skeleton, name, "face_laugh", posture, _RENAMED.get(name))
        animation.slot("face_lids", "attachment", lids)
    return puppet


def _drawing(name):
    return name and f"doll/guests/{name}.svg"


def _sharing(layer):
    return (layer.follows, layer.id if layer.of in ("hair", "face") else None)


def _add_slot(puppet, layers, looks):
    first = layers[0]
    slot = f"{first.of}_{first.id}"
    names = figure.EYES if first.id == "lids" else (slot,)
    puppet.slot(slot, first.follows, names[0], alpha=0 if first.id == "laugh" else 1)
    for name in names:
        skins_by_picture = {}
        for skin, look in looks.items():
            # Only the face itself may tell one face from another, or every picture would come three times.
            look = look if first.of == "face" else look.but(face=figure.OWNER_FACE)
            content = figure.markup(look.but(laugh=1, eyes=name if first.id == "lids" else "open"), layers)
            skins_by_picture.setdefault(content, []).append(skin)
        for number, (content, skins) in enumerate(skins_by_picture.items()):
            if content:
                wearers = skins if len(skins_by_picture) > 1 else (None,)
                puppet.picture(slot, name, first.follows, kit.expand(content), f"{name}{number}", wearers)


def _seated(point, part):
    if part in ("root", "shins"):
        return point
    if part != "trunk":
        return point + _SEAT_DROP * 1j
    along = min(1, max(0, (point.imag - _LAP_TOP) / (_LAP_BOTTOM - _LAP_TOP)))
    spread = _LAP_SPREAD * max(0, 1 - abs(point.imag - _LAP_BOTTOM) / (_LAP_BOTTOM - _LAP_TOP))
    return complex(point.real * (1 + spread), point.imag + _SEAT_DROP * (1 - along))


def _face_key(skin, number):
    return f"{rig.tone(skin)['word'][0]}{number:02}"
