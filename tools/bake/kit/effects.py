"""k:blur, k:edge, k:glow and k:shadow, as one SVG filter."""

from bake.kit import colour, values
from bake.kit.drawing import tag
from bake.kit.geometry import Box

ATTRIBUTES = ("k:blur", "k:edge", "k:glow", "k:shadow")


def apply(attributes, scope, covered):
    """Returns the filter's url() and the box that the result covers. `covered` is in the picture's space."""
    stages, reach, last = [], 0.0, "SourceGraphic"
    for name in ATTRIBUTES:
        if name in attributes:
            _, numbers, colours = values.words(attributes[name])
            markup, spread = _STAGES[name](last, numbers, colours, scope)
            last = name[2:]
            stages.append(markup + tag("feOffset", {"result": last}))
            reach += spread
    region = Box.around(scope.matrix.inverse().map(covered.corners)).grown(reach * 1.4 + 8)
    frame = region._asdict() | {"filterUnits": "userSpaceOnUse", "color-interpolation-filters": "sRGB"}
    return scope.drawing.define("filter", frame, "".join(stages)), covered.grown(reach * scope.matrix.scale)


def _blur(source, numbers, _colours, _scope):
    (radius,) = values.padded(numbers, 3.0)
    return tag("feGaussianBlur", {"in": source, "stdDeviation": radius}), radius * 2.2


def _edge(source, numbers, colours, _scope):
    """A blur whose faint fringe is made solid gives a border with round corners."""
    (width,) = values.padded(numbers, 4.0)
    return _halo(source, width / 1.6, values.padded(colours, "white")[0], slope=16, intercept=-0.4), width + 1


def _glow(source, numbers, colours, _scope):
    (radius,) = values.padded(numbers, 8.0)
    return _halo(source, radius, values.padded(colours, "white")[0], slope=1.8), radius * 2.4


def _shadow(source, numbers, colours, scope):
    drop, radius = values.padded(numbers, 4.0, None)
    radius = abs(drop) * 0.7 if radius is None else radius
    shift = scope.matrix.inverse().direction((0.25 + 1j) * drop * scope.matrix.scale)
    return _halo(source, radius, values.padded(colours, "shadow/30")[0], shift=shift), abs(drop) + radius * 2


def _halo(source, radius, tint, slope=1, intercept=0, shift=0j):
    """A tinted, blurred silhouette behind the source."""
    strengthen = tag("feFuncA", {"type": "linear", "slope": slope, "intercept": intercept})
    tint = colour.parse(tint)
    return (
        tag("feGaussianBlur", {"in": source, "stdDeviation": radius})
        + (tag("feComponentTransfer", {}, strengthen) if slope != 1 else "")
        + tag("feOffset", {"dx": shift.real, "dy": shift.imag, "result": "halo"})
        + tag("feFlood", {"flood-color": tint._replace(alpha=1), "flood-opacity": tint.alpha})
        + tag("feComposite", {"in2": "halo", "operator": "in"})
        + tag("feMerge", {}, tag("feMergeNode", {}) + tag("feMergeNode", {"in": source}))
    )


_STAGES = {"k:blur": _blur, "k:edge": _edge, "k:glow": _glow, "k:shadow": _shadow}
