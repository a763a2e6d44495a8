"""Writes the two files of a skeleton, the JSON and the atlas, as docs/formats.md describes them.

Every place here is in skeleton space: y points up and angles turn counter-clockwise. A box is
(left, bottom, width, height).

    doll = Skeleton()
    doll.bone("head", "root", 0, 520)
    doll.slot("face", "head", "face")
    doll.mesh("face", "face", (-90, 500, 180, 200), cell=40, weigh=lambda x, y: {"head": 1})
    doll.animation("aniIdle", 3).bone("head", "rotation", [(0, 0), (1.5, 2), (3, 0)])
    atlas = Atlas("model01", {"face": (180, 200)})
    # Write doll.text(), atlas.text() and, for each page, page.svg(pngs) rendered to page.name.
"""

import base64
import json
import math
from dataclasses import dataclass, field

# The shapes of a change from one key to the next. Four numbers are a cubic Bezier's handles.
CURVES = {
    "linear": "linear",
    "hold": "hold",
    "smooth": [0.37, 0, 0.63, 1],
    "in": [0.5, 0, 0.9, 0.6],
    "out": [0.1, 0.4, 0.5, 1],
    "back": [0.34, 1.56, 0.64, 1],
}

BONE_REST = {"offset": [0, 0], "rotation": 0, "scale": [1, 1]}
SLOT_PROPERTIES = ("alpha", "color", "attachment")


def _rounded(value):
    """Keeps the files short: four decimals are far below a pixel."""
    if isinstance(value, float):
        value = round(value, 4)
        return int(value) if value == int(value) else value
    if isinstance(value, dict):
        return {key: _rounded(item) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [_rounded(item) for item in value]
    return value


def _keys(keys, curve):
    """Turns (time, value) and (time, value, curve) tuples into a timeline's keys."""
    result = []
    for time, value, *own in sorted(keys, key=lambda key: key[0]):
        shape = own[0] if own else curve
        if isinstance(shape, str) and shape not in CURVES:
            raise ValueError(f"unknown curve '{shape}'")
        result.append([time, value, CURVES[shape] if isinstance(shape, str) else shape])
    return result


class Animation:
    """The timelines of one animation. The calls chain."""

    def __init__(self, skeleton, name, duration):
        self._skeleton = skeleton
        self.name = name
        self.duration = duration
        self.timelines = {}
        self.events = []

    def bone(self, name, prop, keys, curve="smooth"):
        """Keys a bone's "offset" (x, y), "rotation" or "scale" (one number, or x and y)."""
        if name not in self._skeleton.bones or prop not in BONE_REST:
            raise ValueError(f"{self.name}: there is no bone '{name}' with a '{prop}'")
        keys = _keys(keys, curve)
        for key in keys:
            if prop == "scale" and isinstance(key[1], (int, float)):
                key[1] = [key[1], key[1]]
        self.timelines["bone", name, prop] = keys
        return self

    def slot(self, name, prop, keys, curve="smooth"):
        """Keys a slot's "alpha", "color" (r, g, b; all 0 to 1) or "attachment" (a name or None)."""
        if name not in self._skeleton.slots or prop not in SLOT_PROPERTIES:
            raise ValueError(f"{self.name}: there is no slot '{name}' with a '{prop}'")
        self.timelines["slot", name, prop] = _keys(keys, "hold" if prop == "attachment" else curve)
        return self

    def event(self, time, name, text=""):
        """Tells the game's event listener `name` and `text` at that time."""
        self.events.append([time, name, text])
        return self


class Skeleton:
    """A skeleton being put together. It starts with the bone "root" at the origin."""

    def __init__(self):
        self.bones = {"root": {"name": "root"}}
        self.slots = {}
        self.skins = []
        self.attachments = []
        self.animations = []
        self._places = {"root": (0, 0)}

    def bone(self, name, parent, x, y):
        """Adds an upright bone that pivots about (x, y)."""
        if parent not in self.bones or name in self.bones:
            raise ValueError(f"bone '{name}' needs a name of its own and a parent before it")
        left, bottom = self._places[parent]
        self.bones[name] = {"name": name, "parent": parent, "x": x - left, "y": y - bottom}
        self._places[name] = (x, y)

    def slot(self, name, bone, attachment=None, alpha=1, blend="normal"):
        """Adds a slot in front of the earlier ones. It shows `attachment` in the setup pose."""
        if bone not in self.bones or name in self.slots:
            raise ValueError(f"slot '{name}' needs a name of its own and a known bone")
        self.slots[name] = {
            "name": name, "bone": bone, "attachment": attachment, "alpha": alpha, "blend": blend,
        }

    def skin(self, name):
        """Declares a skin. Attachments declare theirs, so this is only for a skin without any."""
        if name and name not in self.skins:
            self.skins.append(name)

    def region(self, slot, name, box, region=None, skin=None):
        """Adds a flat picture that fills `box` and moves with the slot's bone."""
        left, bottom, width, height = box
        x, y = self._places[self.slots[slot]["bone"]]
        self._attach("region", slot, name, region, skin,
                     x=left + width / 2 - x, y=bottom + height / 2 - y, width=width, height=height)

    def mesh(self, slot, name, box, cell=48, weigh=None, keep=None, region=None, skin=None):
        """Adds a picture that fills `box` as a grid of cells about `cell` points wide.

        `weigh(x, y)` gives a point's {bone: weight}; without it the mesh follows the slot's bone.
        The inner grid lines lie on multiples of `cell`, so meshes that overlap bend exactly alike.
        `keep(u0, v0, u1, v1)` may leave out cells where the picture is empty.
        """
        left, bottom, width, height = box
        xs, ys = _grid_lines(left, width, cell), _grid_lines(bottom, height, cell)
        numbers, triangles = {}, []

        def uv(x, y):
            return (x - left) / width, 1 - (y - bottom) / height

        for y0, y1 in zip(ys, ys[1:]):
            for x0, x1 in zip(xs, xs[1:]):
                if keep is None or keep(*uv(x0, y1), *uv(x1, y0)):
                    corners = ((x0, y0), (x1, y0), (x1, y1), (x0, y1))
                    a, b, c, d = (numbers.setdefault(point, len(numbers)) for point in corners)
                    triangles += [a, b, c, a, c, d]
        geometry = {
            "points": [value for point in numbers for value in point],
            "uvs": [value for point in numbers for value in uv(*point)],
            "triangles": triangles,
        }
        if weigh:
            geometry["weights"] = [
                {bone: weight for bone, weight in weigh(*point).items() if weight > 0.0005}
                for point in numbers
            ]
        self._attach("mesh", slot, name, region, skin, **geometry)

    def link(self, slot, name, source, source_skin=None, region=None, skin=None):
        """Adds another picture on the geometry of the same slot's earlier mesh `source`."""
        self._attach("linked", slot, name, region, skin, source=source, sourceSkin=source_skin)

    def animation(self, name, duration):
        self.animations.append(Animation(self, name, duration))
        return self.animations[-1]

    def text(self):
        """The JSON file. Whatever one animation moves, the others hold in its setup pose."""
        keyed = {target: None for animation in self.animations for target in animation.timelines}
        document = {
            "bones": list(self.bones.values()),
            "slots": list(self.slots.values()),
            "skins": self.skins,
            "attachments": self.attachments,
            "animations": [self._animation(animation, keyed) for animation in self.animations],
        }
        return json.dumps(_rounded(document), separators=(",", ":")) + "\n"

    def _attach(self, kind, slot, name, region, skin, **geometry):
        if slot not in self.slots:
            raise ValueError(f"attachment '{name}' is for the unknown slot '{slot}'")
        self.skin(skin)
        entry = {"kind": kind, "slot": slot, "name": name, "region": region, "skin": skin}
        entry.update(geometry)
        self.attachments.append({key: value for key, value in entry.items() if value is not None})

    def _animation(self, animation, keyed):
        timelines = []
        for kind, name, prop in keyed:
            rest = BONE_REST[prop] if kind == "bone" else self.slots[name].get(prop, [1, 1, 1])
            keys = animation.timelines.get((kind, name, prop), [[0, rest]])
            timelines.append({kind: name, "property": prop, "keys": keys})
        if animation.events:
            keys = sorted(animation.events, key=lambda key: key[0])
            timelines.append({"property": "event", "keys": keys})
        return {"name": animation.name, "duration": animation.duration, "timelines": timelines}


def _grid_lines(start, length, cell):
    inner = range(math.floor(start / cell) + 1, math.ceil((start + length) / cell))
    return [start, *(step * cell for step in inner), start + length]


@dataclass
class Page:
    """One picture file of an atlas. `boxes` maps a region to (x, y, width, height), y downwards."""

    name: str
    width: int = 4
    height: int = 4
    boxes: dict = field(default_factory=dict)

    def svg(self, pngs):
        """A drawing of the page, given the PNG bytes of each of its regions by name."""
        images = "".join(
            f'<image x="{x}" y="{y}" width="{width}" height="{height}" href="data:image/png;base64,'
            f'{base64.b64encode(pngs[name]).decode()}"/>'
            for name, (x, y, width, height) in self.boxes.items()
        )
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}">{images}</svg>')


class Atlas:
    """Packs pictures, given as {region: (width, height)} in pixels, onto shelves of pages.

    The `blank` regions, given alike, are for pictures that the game writes. They take no room.
    """

    GAP = 2

    def __init__(self, base_name, sizes, blank=None, limit=2048):
        self.blank = blank or {}
        self.pages = [Page(f"{base_name}.png")]
        padded = [(width + self.GAP, height + self.GAP) for width, height in sizes.values()]
        square = math.isqrt(int(1.2 * sum(width * height for width, height in padded)))
        shelf_width = min(limit, max([square, *(width + self.GAP for width, _ in padded)]))
        x = y = self.GAP
        for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
            if max(width, height) + 2 * self.GAP > limit:
                raise ValueError(f"'{name}' does not fit on an atlas page of {limit} pixels")
            if x + width + self.GAP > shelf_width:
                x, y = self.GAP, self.pages[-1].height
            if y + height + self.GAP > limit:
                self.pages.append(Page(f"{base_name}_{len(self.pages) + 1}.png"))
                x = y = self.GAP
            page = self.pages[-1]
            page.boxes[name] = (x, y, width, height)
            x += width + self.GAP
            page.width, page.height = max(page.width, x), max(page.height, y + height + self.GAP)

    def text(self):
        lines = []
        for page in self.pages:
            lines += ["", page.name, "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
            for name, (x, y, width, height) in page.boxes.items():
                lines += [name, f"  xy: {x}, {y}", f"  size: {width}, {height}"]
        for name, (width, height) in self.blank.items():
            lines += [name, "  blank: true", f"  size: {width}, {height}"]
        return "\n".join(lines) + "\n"
