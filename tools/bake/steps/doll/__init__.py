"""The doll, her wardrobe and the guests, from art/doll and art/wardrobe. docs/wardrobe.md is the manual."""

from bake import sources
from bake.jobs import Job
from bake.steps.doll import contact, figure, guests, icons, model
from bake.steps.doll.figure import Look

_RIG = "doll/rig.toml"


def jobs():
    if not sources.exists(_RIG):
        return
    yield Job(f"{model.SKELETON}.json", _RIG, model.bake_skeleton)
    yield Job(model.CONFIG, _RIG, model.bake_config)
    for skin in guests.VARIANTS:
        yield Job(f"{model.FOLDER}/skins/{skin}", "doll/body.svg", model.bake_body, (skin,))
        for face in range(1, figure.OWNER_FACE + 1):
            yield Job(f"{model.FOLDER}/skins/{skin}/{face}", "doll/face.svg", model.bake_face, (skin, face))
        for pose in guests.poses():
            yield Job(f"{guests.base_path(pose, skin)}.json", "doll/guests.toml", guests.bake_guest, (pose, skin))
    for item, path in figure.drawn_items():
        yield Job(icons.path_of(item), path, model.bake_item, (item, path))


def sheets():
    return contact.sheets() if sources.exists(_RIG) else ()


def _item_key(name):
    category, _, number = name.partition("/")
    Look.of(**{category: int(number)})
    return category, int(number)


PIECES = {
    "doll": lambda name, _: figure.markup(Look.parse(name)),
    "item": lambda name, _: figure.alone(*_item_key(name)),
    "icon": lambda name, _: icons.markup(*_item_key(name)),
}
