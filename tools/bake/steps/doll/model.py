"""The dressable skeleton, its configuration, and the pictures that the game writes into its slots."""

import plistlib

from bake import kit
from bake.errors import blame
from bake.kit import Box
from bake.steps.doll import figure, icons, motion, rig, tables
from bake.steps.doll.figure import Look
from bake.steps.doll.puppet import Puppet

FOLDER = "game/skeleton/npc"
SKELETON = f"{FOLDER}/model/model01"
CONFIG = "game/json/dress_config.plist"

_GARMENTS = ("clothes", "pants", "skirt", "coat", "shoe")
_FACE_SLOTS = {"eyes": "yanzhu", "brows": "meimao", "mouth": "zui", "laugh": "zui_laugh"}
_OPEN_LID = "zhengyan"


def bake_skeleton():
    puppet = Puppet()
    for layer in rig.layers():
        if layer.of == "hair":
            _add_hair(puppet, layer)
            continue
        for slot, box in _slots(layer).items():
            puppet.slot(slot, layer.follows, _attachment(slot), alpha=0 if layer.id == "laugh" else 1)
            puppet.blank(slot, _attachment(slot), layer.follows, box)
    for name in motion.names():
        animation, lids = motion.add(puppet.skeleton, name, _FACE_SLOTS["laugh"])
        for time, state in lids:
            for slot in ("yanpir", "yanpil"):
                animation.event(time, slot, _lid_word(state))
    return puppet.files(SKELETON)


def bake_config():
    def slots(layers):
        return [{"slot_name": slot} for layer in layers if layer.id != "lids" for slot in _slots(layer)]

    # The game clears a garment's slots from the start only when they are in this list too.
    config = {"ffd_slots": slots(rig.layers(*_GARMENTS))}
    for category in tables.categories():
        mode = {"change_mode": "skin"} if category == "hair" else {"change_mode": "ffd", "slots": slots(rig.layers(category))}
        config[category] = mode | {"count": len(tables.items_of(category))}
    bare = slots(rig.layers("body", "face"))
    config["skin"] = {"slots": [entry | {"attachment_name": _attachment(entry["slot_name"])} for entry in bare]}
    return {CONFIG: plistlib.dumps(config)}


def bake_body(skin):
    look = Look(skin)
    return {
        f"{_tone_folder(skin)}/{layer.id}.png": kit.render(figure.draw(look, layer), layer.box)
        for layer in rig.layers("body")
    }


def bake_face(skin, face):
    look, pictures = Look(skin, face, laugh=1), {}
    for layer in rig.layers("face"):
        for state in figure.EYES if layer.id == "lids" else (look.eyes,):
            drawing = figure.draw(look.but(eyes=state), layer)
            for slot, box in _slots(layer).items():
                word = _lid_word(state)
                name = f"{word}/{slot}{face:02}_{word}" if layer.id == "lids" else f"{slot}{face:02}"
                pictures[f"{_tone_folder(skin)}/{slot}/{name}.png"] = kit.render(drawing, box)
    return pictures


def bake_item(item, path):
    figure.check_groups(item.category, path)
    pictures = {icons.path_of(item): icons.render(item)}
    for layer in rig.layers(item.category):
        drawing = figure.draw(Look(items={item.category: item.number}), layer)
        if drawing and item.category != "hair":
            (slot,) = _slots(layer)
            pictures[_picture_path(slot, item.art)] = kit.render(drawing, layer.box)
    return pictures


def _add_hair(puppet, layer):
    slot = f"hair_{layer.id}"
    puppet.slot(slot, layer.follows, slot)
    for item in tables.items_of("hair"):
        skin = f"skin{item.art:03}"
        puppet.skeleton.skin(skin)
        with blame(item.label):
            if drawing := figure.draw(Look(items={"hair": item.number}), layer):
                puppet.picture(slot, slot, layer.follows, drawing, f"{skin}/{slot}", (skin,))


def _slots(layer):
    """{slot name: its rectangle}. The game makes the paths of a slot's pictures from its name."""
    if layer.id == "lids":
        x, y, width, height = layer.box
        return {"yanpir": Box(x, y, width // 2, height), "yanpil": Box(0, y, width // 2, height)}
    if layer.of in ("body", "face"):
        name = _FACE_SLOTS.get(layer.id, layer.id)
    elif layer.of == "underwear":
        name = "clothes/underwear"
    else:
        name = f"clothes/{layer.of}_{layer.id}" if layer.of in _GARMENTS else f"shiping/{layer.of}/{layer.id}"
    return {name: layer.box}


def _attachment(slot):
    return f"{slot}/clothes000" if "/" in slot else slot


def _picture_path(slot, number):
    folder, part, *suffix = slot.split("/")
    name = f"{part}{number:03}_{suffix[0]}" if folder == "shiping" else f"cloth{number:03}_{part}"
    return f"{FOLDER}/{slot}/{name}.png"


def _tone_folder(skin):
    return f"{FOLDER}/skins/{rig.tone(skin)['word']}"


def _lid_word(state):
    return _OPEN_LID if state == "open" else state
