"""A contact sheet of a rig: a strip of moments for each animation, and the rest pose in each skin."""

import bisect
import cmath
import json
import math

from bake import kit, raster, sheet
from bake.kit.drawing import tag

MOMENTS = 8
LARGEST_FRAME = 600
BACKDROP = "#b9a8d8"


def film_strips(rig):
    data = json.loads(rig.skeleton.text())
    skins = data["skins"] or [None]
    shots = []
    for animation in data["animations"]:
        for moment in range(MOMENTS):
            time = animation["duration"] * moment / (MOMENTS - 1)
            shots.append((f"{animation['name']} {time:.2f}", _pose(data, animation["timelines"], time, skins[0])))
    shots += [(skin or "at rest", _pose(data, [], 0, skin)) for skin in skins]

    corners = [corner for _, pieces in shots for _, _, corners in pieces for corner in corners]
    box = kit.Box.around([0j, *corners]).grown(8).rounded_out()
    scale = min(1, LARGEST_FRAME / max(box.width, box.height))
    size = (round(box.width * scale), round(box.height * scale))
    frames = [(caption, kit.render(_markup(pieces, rig.pictures), box, size, BACKDROP)) for caption, pieces in shots]
    return sheet.grid(frames, columns=MOMENTS if size[0] * MOMENTS < sheet.WIDTH else MOMENTS // 2)


def _pose(data, timelines, time, skin):
    """[(region, alpha, its top left, top right, bottom left and bottom right)], with y pointing down."""
    keyed = {(line.get("bone") or line.get("slot"), line["property"]): line["keys"] for line in timelines}

    def value(name, prop, rest):
        return _value_at(keyed[name, prop], time) if (name, prop) in keyed else rest

    def to_skeleton(name, point):
        while name:
            bone = next(bone for bone in data["bones"] if bone["name"] == name)
            across, up = value(name, "scale", [1, 1])
            point = complex(point.real * across, point.imag * up)
            point *= cmath.rect(1, math.radians(value(name, "rotation", 0)))
            point += complex(bone.get("x", 0), bone.get("y", 0)) + complex(*value(name, "offset", [0, 0]))
            name = bone.get("parent")
        return point.conjugate()

    attachments = {(each["slot"], each["name"], each.get("skin")): each for each in data["attachments"]}
    pieces = []
    for slot in data["slots"]:
        wanted = (slot["name"], value(slot["name"], "attachment", slot["attachment"]))
        shown = attachments.get((*wanted, skin)) or attachments.get((*wanted, None))
        alpha = value(slot["name"], "alpha", slot["alpha"])
        if shown and alpha > 0:
            centre = complex(shown["x"], shown["y"])
            offsets = [complex(x * shown["width"], y * shown["height"]) for y in (0.5, -0.5) for x in (-0.5, 0.5)]
            pieces.append((shown["region"], alpha, [to_skeleton(slot["bone"], centre + each) for each in offsets]))
    return pieces


def _value_at(keys, time):
    index = max(0, bisect.bisect_right([key[0] for key in keys], time) - 1)
    start, value, *curve = keys[index]
    if index + 1 == len(keys) or time <= start or curve == ["hold"]:
        return value
    end, target, *_ = keys[index + 1]
    done = _eased((time - start) / (end - start), curve[0])
    if isinstance(value, list):
        return [first + (last - first) * done for first, last in zip(value, target)]
    return value + (target - value) * done


def _eased(fraction, curve):
    if curve == "linear":
        return fraction

    def bezier(first, second, t):
        return 3 * (1 - t) * t * ((1 - t) * first + t * second) + t**3

    t = min((step / 100 for step in range(101)), key=lambda t: abs(bezier(curve[0], curve[2], t) - fraction))
    return bezier(curve[1], curve[3], t)


def _markup(pieces, pictures):
    markup = ""
    for region, alpha, (origin, right, below, _) in pieces:
        steps = (right - origin, below - origin, origin)
        placed = {"transform": f"matrix({' '.join(f'{step.real} {step.imag}' for step in steps)})", "opacity": alpha}
        square = {"width": 1, "height": 1, "preserveAspectRatio": "none"}
        if region in pictures:
            markup += tag("image", placed | square | {"href": raster.data_uri(pictures[region])})
        else:
            markup += tag("rect", placed | square | {"fill": "white", "fill-opacity": 0.4})
    return markup + '<path d="M-6 0H6M0-6V6" stroke="red"/>'
