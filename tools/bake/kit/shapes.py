"""Draws one shape: its outline is cut, then it is filled, decorated, modelled and outlined."""

from bake.kit import outline, sewing, values
from bake.kit.drawing import group, tag
from bake.kit.finishes import Surface
from bake.kit.strokes import Stroke


class Shape:
    """`kit` and `plain` are the element's k: attributes and its others; the geometry is taken out of `plain`."""

    def __init__(self, kind, kit, plain):
        self.kit, self.plain = kit, plain
        geometry = {name: plain.pop(name) for name in outline.SHAPES[kind] if name in plain}
        *others, last = outline.of_shape(kind, geometry)
        # The edge that takes hems and trims: the last segment drawn, or all of an open or round shape.
        count = len(last.segments)
        span = slice(count - 1, count)
        if "k:sym" in kit:
            (axis,) = values.padded(values.numbers(kit["k:sym"]), 0)
            *others, last = (outline.symmetric(contour, axis) for contour in (*others, last))
            extra = len(last.segments) - count
            span = slice(count, count + 1) if extra > count else slice(count - 1, count + 1)
        if "k:smooth" in kit:
            *others, last = map(outline.smoothed, (*others, last))
        if not last.closed or kind in ("circle", "ellipse"):
            span = slice(0, None)
        self.uncut_points = last.points()
        self.trims = list(sewing.trims(kit.get("k:trim", ""), last, span))
        if "k:hem" in kit:
            last = sewing.hemmed(kit["k:hem"], last, span)
        self.contours = [*others, last]
        if "k:round" in kit:
            self.contours = [outline.rounded(contour, float(kit["k:round"] or 6)) for contour in self.contours]

    def draw(self, scope, details, expand_markup):
        """`details()` gives the markup of what is clipped inside; `expand_markup` expands the trims."""
        data = "".join(map(str, self.contours))
        points = [point for contour in self.contours for point in contour.points()]
        painter = self._painter(scope)
        stroke = Stroke(self.kit.get("k:s", scope.stroke), scope) if "k:s" in self.kit or painter == "k:s" else None
        body, modelling, edge = {}, "", {}
        if painter == "k:c":
            surface = Surface(scope, points, scope.variables["c"], scope.finish)
            body, modelling, edge = {"fill": surface.fill()}, surface.modelling(data), surface.outline()
        elif painter != "fill" and scope.painted_by != "fill":
            body = {"fill": "none"}
        if stroke:
            edge = stroke.attributes()
        scope.cover(points, float(edge.get("stroke-width", self.plain.get("stroke-width", 0))) / 2)

        def layer(name):
            return "".join(expand_markup(markup) for where, markup in self.trims if where == name)

        behind = layer("behind")
        inside = self._inside(scope, data, lambda: details() + layer("inside"), expand_markup) + modelling
        if inside:
            rule = {"d": data, "clip-rule": self.plain.get("fill-rule")}
            clip = scope.drawing.define("clipPath", {}, tag("path", rule))
            if not self.contours[-1].closed and painter != "k:c":
                clip = None
            inside = tag("g", {"clip-path": clip, "stroke": "none"}, inside)
        if painter == "k:s":
            content = inside + stroke.draw(self.contours)
        elif inside:
            line = tag("path", {"d": data, "fill": "none"} | edge) if edge or "stroke" in self.plain else ""
            content = tag("path", {"d": data} | body) + inside + line
        else:
            content = tag("path", {"d": data} | body | edge)
        is_layered = bool(inside or edge or self.trims)
        return group(self._inherited(painter, is_layered), behind + content + layer("above"))

    def _painter(self, scope):
        """The attribute that says how the shape is painted: its own, or else that of a group around it."""
        for name in ("k:c", "fill", "k:s", "stroke"):
            if name in self.kit or name in self.plain:
                return name
        return "" if self.trims and not self.contours[-1].closed else scope.painted_by or "fill"

    def _inside(self, scope, data, details, expand_markup):
        """What is clipped cannot make the drawing any larger."""
        covered = len(scope.drawing.boxes)
        markup = tag("path", {"d": data, "fill": self.kit["k:pattern"]}) if "k:pattern" in self.kit else ""
        markup += details()
        if "k:pleats" in self.kit:
            markup += expand_markup(sewing.pleats(self.kit["k:pleats"], self.uncut_points, scope.tint("white")))
        del scope.drawing.boxes[covered:]
        return markup

    def _inherited(self, painter, is_layered):
        """Group opacity costs the renderer a whole extra surface; a lone fill or stroke does not need one."""
        plain = dict(self.plain)
        if "opacity" in plain and not is_layered and not ("fill" in plain and "stroke" in plain):
            plain["stroke-opacity" if painter == "stroke" else "fill-opacity"] = plain.pop("opacity")
        return plain
