"""k:s: folds, seams, strands and straps."""

import math

from bake.kit import colour, outline, values
from bake.kit.colour import WHITE
from bake.kit.drawing import tag
from bake.kit.geometry import Matrix

STYLES = ("dash", "dots", "taper", "tip", "cord")


class Stroke:
    """A colour, a width and a style, in any order. Left out, they give a fold line in the tint of $c."""

    def __init__(self, text, scope):
        styles, widths, colours = values.words(text, STYLES)
        (self.style,) = values.padded(styles, "")
        own = scope.tint("plum")
        (tint,) = values.padded(colours, own if self.style == "cord" else f"{own}!/45")
        self.colour = colour.parse(tint)
        (self.width,) = values.padded(widths, {"taper": 3.0, "tip": 3.0, "cord": 6.0, "dots": 3.0}.get(self.style, 1.6))
        self.scope = scope

    def attributes(self):
        dashes = {"dash": f"{self.width * 2.6:.3g} {self.width * 3:.3g}", "dots": f"0.01 {self.width * 1.9:.3g}"}
        return {"stroke": self.colour, "stroke-width": self.width, "stroke-dasharray": dashes.get(self.style)}

    def draw(self, contours):
        if self.style in ("taper", "tip"):
            return tag("path", {"d": "".join(map(self._brush, contours)), "fill": self.colour, "stroke": "none"})
        line = {"d": "".join(map(str, contours)), "fill": "none"}
        if self.style != "cord":
            return tag("path", line | self.attributes())
        edge = self.scope.outline_width(self.width * 4)
        to_light = self.scope.matrix.inverse().direction(-0.6 - 0.8j) * self.scope.matrix.scale * self.width
        layers = [
            (self.colour.ink(), self.width + 2 * edge, 0),
            (self.colour.darker(0.7), self.width, 0),
            (self.colour, self.width * 0.72, 0.13),
            (WHITE.faded(0.4), self.width * 0.22, 0.24),
        ]
        return "".join(
            tag("path", line | {"stroke": tint, "stroke-width": width, "transform": Matrix.placing(to_light * shift)})
            for tint, width, shift in layers
        )

    def _brush(self, contour):
        track = outline.Track(contour.points())
        steps = max(12, min(60, round(track.length / 5)))
        sides = []
        for fraction in (step / steps for step in range(steps + 1)):
            swell = math.sin(math.pi * fraction) if self.style == "taper" else math.cos(math.pi * fraction / 2)
            aside = track.heading(fraction) * 0.5j * self.width * abs(swell) ** 0.8
            sides.append((track.at(fraction) + aside, track.at(fraction) - aside))
        return outline.polyline([left for left, _ in sides] + [right for _, right in reversed(sides)]) + "Z"
