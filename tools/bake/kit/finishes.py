"""k:c: one colour becomes a lit, shaded and outlined surface. Light always falls from the top left."""

import math

from bake.errors import BakeError
from bake.kit import colour, values
from bake.kit.colour import WHITE
from bake.kit.drawing import tag
from bake.kit.geometry import Box, Matrix

FINISHES = ("shade", "soft", "flat", "gloss", "metal", "satin", "ball", "glass", "glow")
WORDS = (*FINISHES, "bare", "merge")

_TO_SHADOW = 0.6 + 0.8j
_SMALLEST_MODELLED = 9  # pixels; below this a rim is only noise


def split(text):
    """(colour or None, finish words) of a k:c value."""
    words, numbers, colours = values.words(text, WORDS)
    if numbers or len(colours) > 1:
        raise BakeError(f'k:c="{text}" should be one colour and any of {", ".join(WORDS)}')
    return (colours[0] if colours else None), tuple(words)


def gradient(scope, kind, geometry, stops):
    content = "".join(tag("stop", {"offset": float(offset), "stop-color": tint}) for offset, tint in stops)
    return scope.drawing.define(kind, geometry, content)


def evenly(colours):
    return [(index / (len(colours) - 1), tint) for index, tint in enumerate(colours)]


class Surface:
    """The paints of one shape. They are laid out in the picture's space, so mirroring does not move the light."""

    def __init__(self, scope, points, colours, words):
        self.scope = scope
        self.colours = colour.blend(colours)
        self.base = self.colours[len(self.colours) // 2]
        self.finish = next((word for word in reversed(words) if word in FINISHES), "shade")
        self.is_outlined = "bare" not in words and self.finish != "glow"
        self.box = Box.around(scope.matrix.map(points))
        self.to_local = scope.matrix.inverse()
        # The thickness, not the box, says how much modelling fits on a thin or slanting shape.
        edges = list(zip(points, points[1:] + points[:1]))
        area = abs(sum((a.conjugate() * b).imag for a, b in edges)) / 2
        self.thickness = 4 * area / (sum(abs(b - a) for a, b in edges) or 1)
        self.size = math.sqrt(self.box.width * self.box.height) / scope.matrix.scale

    def outline(self):
        if not self.is_outlined:
            return {}
        ink = self.base.ink()._replace(alpha=min(1, self.base.alpha * 1.6))
        return {"stroke": ink, "stroke-width": self.scope.outline_width(self.size)}

    def fill(self):
        base = self.base
        if len(self.colours) > 1:
            return self._linear(0j, 1j, evenly(self.colours))
        match self.finish:
            case "flat":
                return base
            case "glow":
                stops = [(0, base), (0.35, base.faded(0.7)), (0.7, base.faded(0.22)), (1, base.faded(0))]
                return gradient(self.scope, "radialGradient", {}, stops)
            case "ball":
                stops = [(0, base.lighter(0.75)), (0.45, base), (0.85, base.darker(1.3)), (1, base.darker(0.7))]
                return self._radial(0.36 + 0.3j, 0.78, stops)
            case "metal":
                upper = [base.lighter(0.8), base.lighter(0.2), base.darker(1.3)]
                bands = [*upper, base.lighter(0.55), base, base.darker(1.8)]
                return self._linear(0.15 + 0j, 0.85 + 1j, zip((0, 0.25, 0.48, 0.6, 0.78, 1), bands))
            case "satin":
                bands = [base.darker(0.5), base.lighter(0.55), base, base.lighter(0.22), base.darker(1.1)]
                return self._linear(0.42j, 1 + 0.58j, zip((0, 0.28, 0.52, 0.7, 1), bands))
            case "glass":
                return self._linear(0j, 1 + 1j, [(0, base.lighter(0.6).faded(0.65)), (1, base.faded(0.4))])
        return self._linear(0.25 + 0j, 0.7 + 1j, [(0, base.lighter(0.32)), (0.45, base), (1, base.darker(0.65))])

    def modelling(self, data):
        """Rim shade and highlights, to be drawn clipped to the shape, over its pattern and details."""
        scale = self.scope.matrix.scale
        if self.finish in ("flat", "soft", "glow") or self.thickness * scale < _SMALLEST_MODELLED:
            return ""
        if self.finish == "ball":
            return self._spot(0.33 + 0.26j, 0.15, 0.1, 0.85)
        if self.finish == "glass":
            return self._in_box("path", {"d": "M.42 0H.64L0 .85V.55ZM.72 0H.78L.03 1H-.03Z", "fill": WHITE.faded(0.4)})
        depth = min(self.thickness * 0.085, 5 + self.thickness * 0.012)
        shade = self.base.darker(2.6)
        rims = self._rim(data, -depth, shade.faded(0.13)) + self._rim(data, -depth * 0.5, shade.faded(0.13))
        edge = self.scope.outline_width(self.size) * 0.3
        shine = 0.5 if self.finish in ("gloss", "metal") else 0.14 + 0.22 * max(self.base[:3]) ** 2
        rims += self._rim(data, min(depth * 0.3, 1.4) + edge, WHITE.faded(shine * self.base.alpha))
        return rims + self._sheen(data, depth) if self.finish == "gloss" else rims

    def _rim(self, data, depth, tint):
        """A stroke pushed aside by half its width lies inside the shape on one side only."""
        shift = self.to_local.direction(_TO_SHADOW * depth * self.scope.matrix.scale)
        paint = {"fill": "none", "stroke": tint, "stroke-width": 2.0 * abs(depth)}
        return tag("path", {"d": data, "transform": Matrix.placing(shift)} | paint)

    def _sheen(self, data, depth):
        """A smaller copy of the shape, white above and fading out by its middle."""
        margin = depth * 1.3 * self.scope.matrix.scale
        across, down = (max(0.3, 1 - 2 * margin / (side or 1)) for side in self.box[2:])
        shrink = Matrix(complex(across), down * 1j, self.box.centre) @ Matrix.placing(-self.box.centre)
        stops = [(0, WHITE.faded(0.7)), (0.46, WHITE.faded(0.14)), (0.48, WHITE.faded(0))]
        transform = self.to_local @ shrink @ self.scope.matrix
        return tag("path", {"d": data, "transform": transform, "fill": self._linear(0j, 0.1 + 1j, stops)})

    def _spot(self, centre, rx, ry, alpha):
        transform = Matrix.placing(centre, 1, -35)
        spot = tag("ellipse", {"rx": rx, "ry": ry, "transform": transform, "fill": WHITE.faded(alpha)})
        return tag("g", {"transform": self._from_unit_box()}, spot)

    def _in_box(self, name, attributes):
        return tag(name, attributes | {"transform": self._from_unit_box()})

    def _from_unit_box(self):
        x, y, width, height = self.box
        return self.to_local @ Matrix(complex(width or 1), (height or 1) * 1j, complex(x, y))

    def _linear(self, start, end, stops):
        ends = {"x1": start.real, "y1": start.imag, "x2": end.real, "y2": end.imag}
        return gradient(self.scope, "linearGradient", ends | self._units(), stops)

    def _radial(self, centre, radius, stops):
        circle = {"cx": centre.real, "cy": centre.imag, "r": radius}
        return gradient(self.scope, "radialGradient", circle | self._units(), stops)

    def _units(self):
        return {"gradientUnits": "userSpaceOnUse", "gradientTransform": str(self._from_unit_box())}
