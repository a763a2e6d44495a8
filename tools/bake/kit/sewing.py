"""k:hem, k:trim and k:pleats: what turns a plain shape into cloth."""

import itertools

from bake.errors import BakeError
from bake.kit import outline, values
from bake.kit.geometry import Box
from bake.kit.outline import Contour, Track, pair, polyline, quadratic

# The depth of each kind of hem, in widths of one of its teeth.
HEMS = {"scallop": 0.32, "zigzag": 0.5, "wave": 0.2, "petal": 0.6, "bite": 0.25}
# The usual size of each kind of trim.
TRIMS = {"lace": 10, "ruffle": 16, "fringe": 16, "pearls": 8, "fur": 16, "band": 10, "stripe": 12, "stitch": 6}
_INSIDE = ("band", "stripe", "stitch")
_BEHIND = ("lace", "ruffle", "fringe")


class Edge(Track):
    """The run of a contour's segments that takes a hem or a trim, and which side of it is outside."""

    def __init__(self, contour, span, whole=False):
        self.contour = contour
        self.span = slice(0, None) if whole else span
        super().__init__(contour.points() if whole else outline.flatten(contour.segments[span]))
        rightwards = self.points[-1].real >= self.points[0].real
        self.side = -1j if (outline.is_clockwise(contour.points()) if contour.closed else not rightwards) else 1j

    def outside(self, fraction, distance):
        return self.at(fraction) + self.heading(fraction) * self.side * distance

    def parallel(self, distance):
        steps = max(8, min(240, round(self.length / 4)))
        return [self.outside(step / steps, distance) for step in range(steps + 1)]

    def teeth(self, kind, count, depth, distance=0.0):
        segments = []
        for index in range(count):
            start, end = (self.outside((index + step) / count, distance) for step in (0, 1))
            middle = self.outside((index + 0.5) / count, distance + (-depth if kind == "bite" else depth))
            rise, run = middle - (start + end) / 2, end - start
            if kind == "zigzag":
                segments += [(start, middle), (middle, end)]
            elif kind == "petal":
                segments += [quadratic(start, start + rise * 0.7, middle), quadratic(middle, end + rise * 0.7, end)]
            elif kind == "wave":
                segments += [(a, a + run / 5, b - run / 5, b) for a, b in ((start, middle), (middle, end))]
            else:
                segments.append((start, start + rise * 4 / 3 + run / 14, end + rise * 4 / 3 - run / 14, end))
        return tuple(segments)


def hemmed(text, contour, span):
    """The contour with its edge cut as k:hem="kind [count [depth]] [all]" says."""
    words, numbers, unknown = values.words(text, (*HEMS, "all"))
    kinds = [word for word in words if word in HEMS]
    if unknown or len(kinds) != 1:
        raise BakeError(f'k:hem="{text}" needs one of {", ".join(HEMS)}')
    edge = Edge(contour, span, "all" in words)
    count, depth = values.padded(numbers, max(2, round(edge.length / 26)), None)
    depth = edge.length / count * HEMS[kinds[0]] if depth is None else depth
    segments = list(contour.segments)
    segments[edge.span] = edge.teeth(kinds[0], int(count), depth)
    return Contour(tuple(segments), contour.closed)


def trims(text, contour, span):
    """Yields ("behind" | "inside" | "above", kit markup) for k:trim="kind [colour] [size] [all]; ..."."""
    for entry in filter(str.strip, text.split(";")):
        words, numbers, colours = values.words(entry, (*TRIMS, "all"))
        kinds = [word for word in words if word in TRIMS]
        if len(kinds) != 1:
            raise BakeError(f'k:trim="{entry}" needs one of {", ".join(TRIMS)}')
        kind = kinds[0]
        (tint,) = values.padded(colours, "white")
        size, width = values.padded(numbers, TRIMS[kind], None)
        layer = "inside" if kind in _INSIDE else "behind" if kind in _BEHIND else "above"
        yield layer, _trim(kind, Edge(contour, span, "all" in words), tint, size, width)


def _trim(kind, edge, tint, size, width):
    count = max(2, round(edge.length / size))
    middles = [(index + 0.5) / count for index in range(count)]

    def frill(teeth):
        return str(Contour(teeth, False)) + "L" + polyline(edge.parallel(-size * 0.15)[::-1])[1:] + "Z"

    def ticks(fractions, near, far):
        return "".join(polyline([edge.outside(place, near), edge.outside(place, far)]) for place in fractions)

    match kind:
        case "lace":
            border = frill(edge.teeth("scallop", count, size * 0.45, size * 0.5))
            return (
                f'<path d="{border}" k:c="{tint} flat" k:s="{tint}!/80 1.1"/>'
                f'<path d="{ticks(middles, size * 0.5, size * 0.52)}" k:s="{tint}!/50 {size * 0.24}"/>'
            )
        case "ruffle":
            creases = ticks([index / count for index in range(1, count)], size * 0.85, 0)
            border = frill(edge.teeth("scallop", count, size * 0.25, size * 0.8))
            return (
                f'<path d="{border}" k:c="{tint} soft" k:weight="1.7">'
                f'<path d="{creases}" k:s="{tint}!/35 tip {size * 0.22}"/>'
                f'<path d="{polyline(edge.points)}" k:s="{tint}!/20 {size * 0.5}"/></path>'
            )
        case "fringe":
            threads = ticks(edge.spread(max(2, round(edge.length / 5))), 0, size)
            return f'<path d="{threads}" k:s="{tint} cord {width or 2.2}"/>'
        case "pearls":
            places = ";".join(pair(edge.at(place)) for place in edge.spread(count + 1))
            return f'<circle r="{size / 2}" k:c="{tint} ball" k:at="{places}"/>'
        case "fur":
            tufts = ";".join(
                f"{pair(edge.outside(place, size * (index % 3 - 1) * 0.1))} {1 - index % 2 * 0.18}"
                for index, place in enumerate(edge.spread(count * 2))
            )
            return f'<g k:c="{tint} merge"><circle r="{size / 2}" k:at="{tufts}"/></g>'
        case "band":
            line = polyline(edge.points)
            return (
                f'<g stroke-linecap="square"><path d="{line}" k:s="{tint}! {size * 2 + 2.4}"/>'
                f'<path d="{line}" k:s="{tint} {size * 2}"/></g>'
            )
        case "stripe":
            return f'<path d="{polyline(edge.parallel(-size))}" stroke-linecap="square" k:s="{tint} {width or 4}"/>'
    return f'<path d="{polyline(edge.parallel(-size))}" k:s="{tint} dash {width or 1.5}"/>'


def pleats(text, points, cloth):
    """Kit markup for k:pleats="count [knife]": folds that fan out with the shape's own sides."""
    styles, numbers, colours = values.words(text, ("knife",))
    count = int(values.padded(numbers, 7)[0])
    rows = _silhouette(points)

    def line(fraction):
        return [complex(left + (right - left) * fraction, y) for y, left, right in rows]

    def wedge(fraction, width, from_top):
        near, far = line(fraction), line(fraction + width / count)
        spread = [from_top + (1 - from_top) * (row / (len(rows) - 1)) ** 1.3 for row in range(len(rows))]
        return polyline(near + [a + (b - a) * part for a, b, part in zip(near, far, spread)][::-1]) + "Z"

    creases = [index / count for index in range(1, count)]
    from_top, width = (1, 0.4) if styles else (0, 0.34)
    (tint,) = values.padded(colours, f"{cloth}--")
    shades = "".join(wedge(place, width, from_top) for place in creases)
    lights = "".join(wedge(place - 0.36 / count, 0.22, 0) for place in [*creases, 1])
    lines = "".join(polyline(line(place)[:: 1 if styles else -1]) for place in creases)
    return (
        f'<path d="{shades}" fill="{tint}/38"/><path d="{lights}" fill="white/20"/>'
        f'<path d="{lines}" k:s="{tint}!/{"50 1.3" if styles else "30 tip 1.8"}"/>'
    )


def _silhouette(points, steps=14):
    """(y, left, right) from the top down to the widest row, then carried straight on past the hem."""
    box = Box.around(points)
    rows = []
    for step in range(steps):
        y = box.y + box.height * (step + 0.3) / steps
        crossings = [
            a.real + (b.real - a.real) * (y - a.imag) / (b.imag - a.imag)
            for a, b in itertools.pairwise(points + points[:1])
            if (a.imag <= y) != (b.imag <= y)
        ]
        rows.append((y, min(crossings, default=box.x), max(crossings, default=box.right)))
    widest = max(range(steps), key=lambda row: (round(rows[row][2] - rows[row][1]), row))
    if widest > steps / 2:
        rows = rows[: widest + 1]
    while rows[-1][0] < box.bottom + box.height / steps:
        rows.append(tuple(2 * last - before for before, last in zip(*rows[-2:])))
    return [(box.y - 1, *rows[0][1:]), *rows]
