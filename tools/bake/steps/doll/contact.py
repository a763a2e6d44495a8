"""Contact sheets of the doll. docs/wardrobe.md lists them."""

from bake import kit, sheet
from bake.jobs import Job
from bake.kit import Box
from bake.steps.doll import figure, guests, icons, motion, rig, still, tables
from bake.steps.doll.figure import Look

_WHOLE = Box(-240, 0, 480, 824)
_HEAD = Box(-190, 10, 380, 500)
_VIEWS = {
    "hair": _HEAD,
    "toushi": Box(-170, 0, 340, 340),
    "glasses": Box(-120, 70, 240, 240),
    "erhuan": Box(-120, 70, 240, 240),
    "xianglian": Box(-100, 200, 200, 220),
    "shoushi": Box(-150, 330, 300, 220),
    "yaolian": Box(-130, 320, 260, 240),
    "clothes": Box(-160, 200, 320, 380),
    "coat": Box(-190, 200, 380, 570),
    "pants": Box(-200, 270, 400, 554),
    "shoe": Box(-110, 570, 220, 254),
    "siwa": Box(-130, 420, 260, 404),
}
# What an item is shown with, and then the partners most likely to clash with it.
_PLAIN = {"clothes": 1, "pants": 1, "shoe": 7}
_PLAIN_FOR = {"skirt": {"shoe": 7}, "underwear": {}, "siwa": {}, "shoe": {}}
_AWKWARD_FOR = {"coat": {"skirt": 8, "shoe": 7}, "shoe": _PLAIN, "skirt": {"coat": 1, "shoe": 14}, "underwear": {}}
_AWKWARD = _PLAIN | {"coat": 1, "shoe": 14}
_WAVING = ("aniSpecial01", 1.15)
_COLUMNS = 4


def sheets():
    for category in tables.categories():
        per_page = 8 if _VIEWS.get(category, _WHOLE).height > 500 else 12
        yield from _paged(f"doll-{category}", _category, tables.items_of(category), per_page)
    yield from _paged("doll-contest", _contest, list(tables.contest_outfits()), 12)
    yield _job("doll-faces", _faces)
    yield from (_job(f"doll-motion-{name}", _motion, name) for name in motion.names())
    yield from (_job(f"doll-guests-{pose}", _guests, pose) for pose in guests.poses())
    yield from (_job(f"try-{item.category}-{item.number:02}", _try_on, item) for item, _ in figure.drawn_items())


def _job(name, make, *args):
    return Job(f"{name}.png", "doll/rig.toml", make, (f"{name}.png", *args))


def _paged(name, make, entries, per_page):
    for page, first in enumerate(range(0, len(entries), per_page), 1):
        yield _job(f"{name}-{page}", make, tuple(entries[first : first + per_page]))


def _view(markup, box, width=392):
    return kit.render(markup, box, (width, round(width * box.height / box.width)))


def _wearing(item, others, skin):
    return Look.of(**{"skin": skin, "hair": 8} | others | {item.category: item.number})


def _with_icon(look, item, box):
    scale = box.width / 520
    corner = f"{box.x + 68 * scale} {box.y + 68 * scale} {scale}"
    backing = '<rect x="-65" y="-65" width="130" height="130" rx="18" fill="white"/>'
    return kit.expand(f'{figure.markup(look)}<g k:at="{corner}">{backing}{icons.markup(item.category, item.number)}</g>')


def _category(name, items):
    cells = []
    for item in items:
        look = _wearing(item, _PLAIN_FOR.get(item.category, _PLAIN), (item.number - 1) % 3 + 1)
        box = _VIEWS.get(item.category, _WHOLE)
        cells.append((item.label, _view(_with_icon(look, item, box), box)))
    return {name: sheet.grid(cells, _COLUMNS)}


def _try_on(name, item):
    plain = _wearing(item, _PLAIN_FOR.get(item.category, _PLAIN), 1)
    awkward = _wearing(item, _AWKWARD_FOR.get(item.category, _AWKWARD), 3)
    close = kit.expand(figure.alone(item.category, item.number) or figure.markup(plain)).box.grown(30)
    cells = [
        (item.label, _view(kit.expand(figure.markup(plain)), close, 524)),
        ("with its icon", _view(_with_icon(plain, item, _WHOLE), _WHOLE, 480)),
        ("waving, with other layers", _view(still.markup(guests.dressed({"": awkward}), *_WAVING), _WHOLE, 480)),
    ]
    return {name: sheet.grid(cells, len(cells))}


def _contest(name, keys):
    looks = [(key, kit.expand(figure.markup(Look.parse(key)))) for key in keys]
    return {name: sheet.grid([(key, _view(drawing, _WHOLE.grown(-20), 258)) for key, drawing in looks], 6)}


def _faces(name):
    cells = []
    for skin in guests.VARIANTS:
        faces = [Look.of(skin=skin, face=face) for face in range(1, figure.OWNER_FACE + 1)]
        lids = [Look.of(skin=skin, face=skin, eyes=eyes, laugh=eyes == "happy") for eyes in figure.EYES[1:]]
        for look in faces + lids:
            picture = _view(kit.expand(figure.markup(look)), Box(-100, 80, 200, 240), 220)
            cells.append((f"face {look.face}, {look.eyes}", picture))
    return {name: sheet.grid(cells, len(cells) // len(guests.VARIANTS))}


def _motion(name, animation):
    """The moments when the most mobile bone is at its two extremes, in a gown and in a coat."""
    timelines = rig.settings("motion")[animation]["rotation"].values()
    keys = max(timelines, key=lambda each: max(abs(angle) for _, angle in each))
    times = [extreme(keys, key=lambda key: key[1])[0] for extreme in (min, max)]
    cells = []
    for look in (Look.of(skirt=8, shoe=7), Look.of(skin=3, coat=1, **_PLAIN)):
        puppet = guests.dressed({"": look})
        played = puppet.skeleton.animations[motion.names().index(animation)].name
        cells += [(f"{animation} at {time} s", _view(still.markup(puppet, played, time), _WHOLE)) for time in times]
    return {name: sheet.grid(cells, _COLUMNS)}


def _guests(name, pose):
    cells = []
    moments = (("aniIdle", 0), ("aniHappy", 0.75), _WAVING)
    for skin in guests.VARIANTS:
        puppet = guests.guest(pose, skin)
        for hair, moment in zip(guests.VARIANTS, moments):
            key = guests.skin_name(skin, hair, (hair + skin) % 3 + 1)
            cells.append((f"{key} {moment[0]}", _view(still.markup(puppet, *moment, key), Box(-180, 20, 360, 804), 312)))
    return {name: sheet.grid(cells, 5)}
