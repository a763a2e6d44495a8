"""One moment of a puppet's animation as a picture, bent triangle by triangle as the game bends it."""

from bake import raster, sources
from bake.kit.geometry import Matrix, unit
from bake.skeleton_format import BONE_REST
from bake.steps.doll import motion, rig

_TO_CANVAS = Matrix(down=-1j, origin=rig.FLOOR * 1j)


def markup(puppet, animation_name, time, skin=None):
    """Plain SVG on the doll's canvas."""
    skeleton = puppet.skeleton
    timelines = next(each for each in skeleton.animations if each.name == animation_name).timelines
    rest, posed = _bone_matrices(skeleton, {}, 0), _bone_matrices(skeleton, timelines, time)
    moves = {bone: _TO_CANVAS @ posed[bone] @ rest[bone].inverse() for bone in rest}
    parts = []
    for name, slot in skeleton.slots.items():
        shown = [key[1] for key in timelines.get(("slot", name, "attachment"), [(0, slot["attachment"])]) if key[0] <= time]
        alpha = motion.value_at(timelines.get(("slot", name, "alpha"), [(0, slot["alpha"])]), time)
        mesh = _find(skeleton, name, shown[-1], skin)
        if mesh and alpha > 0.5:
            parts.append(_bent(mesh, puppet.pictures[mesh["region"]], moves, slot["bone"]))
    return "".join(parts)


def _bone_matrices(skeleton, timelines, time):
    matrices = {}
    for name, bone in skeleton.bones.items():
        offset, turn, scale = (
            motion.value_at(timelines.get(("bone", name, prop), [(0, rest)]), time) for prop, rest in BONE_REST.items()
        )
        place = complex(bone.get("x", 0), bone.get("y", 0)) + complex(*offset)
        local = Matrix.placing(place, 1, turn) @ Matrix(complex(scale[0]), scale[1] * 1j)
        matrices[name] = matrices.get(bone.get("parent"), Matrix()) @ local
    return matrices


def _find(skeleton, slot, name, skin):
    for attachment in skeleton.attachments:
        if (attachment["slot"], attachment["name"]) == (slot, name) and attachment.get("skin") in (skin, None):
            is_linked = attachment["kind"] == "linked"
            return _find(skeleton, slot, name, attachment["sourceSkin"]) if is_linked else attachment
    return None


def _bent(mesh, png, moves, bone):
    width, height = sources.png_size(png)
    pixels = [complex(u * width, v * height) for u, v in zip(mesh["uvs"][::2], mesh["uvs"][1::2])]
    points = [complex(x, y) for x, y in zip(mesh["points"][::2], mesh["points"][1::2])]
    weights = mesh.get("weights") or [{bone: 1}] * len(points)
    places = [sum(moves[name](point) * share for name, share in own.items()) for point, own in zip(points, weights)]
    key = sources.digest(png)[:12]
    parts = [f'<defs><image id="p{key}" width="{width}" height="{height}" href="{raster.data_uri(png)}"/></defs>']
    for first in range(0, len(mesh["triangles"]), 3):
        corners = mesh["triangles"][first : first + 3]
        source, target = ([each[corner] for corner in corners] for each in (pixels, places))
        outline = " ".join(f"{point.real:.3f},{point.imag:.3f}" for point in _overlapping(target))
        parts.append(
            f'<clipPath id="c{key}-{first}"><polygon points="{outline}"/></clipPath>'
            f'<g clip-path="url(#c{key}-{first})"><use href="#p{key}" transform="{_frame(*target) @ _frame(*source).inverse()}"/></g>'
        )
    return "".join(parts)


def _overlapping(corners):
    """A little larger, or the smoothed edges of neighbouring triangles would show as seams."""
    middle = sum(corners) / len(corners)
    return [corner + unit(corner - middle) * 2 for corner in corners]


def _frame(a, b, c):
    return Matrix(b - a, c - a, a)
