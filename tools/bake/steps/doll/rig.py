"""The doll's layers and bones (art/doll/rig.toml), and the one function that says how any point bends."""

import tomllib
from typing import NamedTuple

from bake import sources
from bake.errors import blame
from bake.kit import Box

FLOOR = 800
# Mesh cells in points. An elbow needs small ones; the parts that are not listed do not bend.
CELLS = {"trunk": 32, "hair": 32, "arms": 16}


class Layer(NamedTuple):
    of: str
    id: str
    follows: str
    box: Box


@sources.cached
def settings(name):
    with blame(f"art/doll/{name}.toml"):
        return tomllib.loads(sources.text(f"doll/{name}.toml"))


def layers(*owners):
    """Back to front: all of them, or those of the given categories."""
    found = []
    for row in settings("rig")["layers"]:
        left, top, right, bottom = row["box"]
        if row["of"] in owners or not owners:
            found.append(Layer(row["of"], row["id"], row["follows"], Box(left, top, right - left, bottom - top)))
    return found


def tone(number):
    return settings("rig")["tones"][number - 1]


def bones():
    """Yields (name, parent, point on the canvas), parents first."""
    for name, (parent, x, y) in settings("rig")["bones"].items():
        yield name, parent, complex(x, y)
        if name.endswith("_r"):
            yield name.replace("_r", "_l"), parent.replace("_r", "_l"), complex(-x, y)


def weights(part, point):
    """{bone: weight} of a point on the canvas. Body and clothes share this, so they bend as one."""
    x, y = point.real, point.imag
    if part == "arms":
        return _arm_weights(complex(abs(x), y), "_r" if x > 0 else "_l")
    if part == "hair":
        return _chain("head", ("hair", _ramp(y, 215, 380)))
    # Only what stands out beyond the hips and legs can swing as a hem.
    flare = _ramp(abs(x), 56, 170) * _ramp(y, 420, 620)
    return _chain("chest", ("hips", _ramp(y, 370, 440)), ("shins", _ramp(y, 470, 740)), ("hem", flare))


def _arm_weights(point, side):
    shoulder, elbow, wrist = (complex(*settings("rig")["bones"][f"{name}_r"][1:]) for name in ("shoulder", "elbow", "wrist"))
    direction = (wrist - shoulder) / abs(wrist - shoulder)

    def past(joint, start, end):
        return _ramp(((point - joint) / direction).real, start, end)

    # The elbow turns in two halves, which keeps the arm's thickness in a deep bend.
    return _chain(
        "chest",
        (f"shoulder{side}", past(shoulder, -18, 22)),
        (f"elbow{side}", past(elbow, -17, 3)),
        (f"forearm{side}", past(elbow, -3, 17)),
        (f"wrist{side}", past(wrist, -6, 12)),
    )


def _chain(first, *takeovers):
    """Each (bone, share) takes its share from all the bones before it."""
    result = {first: 1.0}
    for bone, share in takeovers:
        result = {name: weight * (1 - share) for name, weight in result.items()} | {bone: share}
    return result


def _ramp(value, start, end):
    fraction = min(1, max(0, (value - start) / (end - start)))
    return fraction * fraction * (3 - 2 * fraction)
