"""The geometry of a shape: contours of straight and cubic segments."""

import bisect
import cmath
import functools
import itertools
import math
import re
from typing import NamedTuple

from bake.errors import BakeError
from bake.kit import values
from bake.kit.geometry import Matrix, unit

# The attributes that give each kind of shape its geometry.
SHAPES = {
    "path": ("d",),
    "rect": ("x", "y", "width", "height", "rx", "ry"),
    "circle": ("cx", "cy", "r"),
    "ellipse": ("cx", "cy", "rx", "ry"),
    "line": ("x1", "y1", "x2", "y2"),
    "polyline": ("points",),
    "polygon": ("points",),
}

_ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}
_STEPS = [(step / 10, 1 - step / 10) for step in range(1, 11)]
_WEIGHTS = [(u**3, 3 * u * u * t, 3 * u * t * t, t**3) for t, u in _STEPS]


class Contour(NamedTuple):
    """Each segment is (start, end) or (start, control, control, end)."""

    segments: tuple
    closed: bool

    def points(self):
        points = flatten(self.segments)
        return points + points[:1] if self.closed and abs(points[0] - points[-1]) > 0.01 else points

    def __str__(self):
        commands = [("L" if len(each) == 2 else "C") + " ".join(map(pair, each[1:])) for each in self.segments]
        return f"M{pair(self.segments[0][0])}{''.join(commands)}{'Z' * self.closed}"


class Track:
    """A line of points, measured so that things can be spaced evenly along it."""

    def __init__(self, points):
        self.points = points
        self.distances = [0, *itertools.accumulate(abs(b - a) for a, b in itertools.pairwise(points))]
        self.length = self.distances[-1]
        self.is_loop = abs(points[0] - points[-1]) < 0.01

    def at(self, fraction):
        distance = (fraction % 1 if self.is_loop else min(1, max(0, fraction))) * self.length
        index = min(bisect.bisect_right(self.distances, distance), len(self.points) - 1)
        span = self.distances[index] - self.distances[index - 1]
        start, end = self.points[index - 1 : index + 1]
        return start + (end - start) * (distance - self.distances[index - 1]) / span if span else end

    def heading(self, fraction):
        return unit(self.at(fraction + 0.008) - self.at(fraction - 0.008))

    def spread(self, count):
        """The fractions of `count` evenly spaced places, ends included."""
        gaps = count if self.is_loop else count - 1
        return [index / gaps for index in range(count)] if gaps else [0.5]


def pair(point):
    return f"{round(point.real, 2):g} {round(point.imag, 2):g}"


def polyline(points):
    return "M" + " ".join(map(pair, points))


def flatten(segments):
    points = [segments[0][0]]
    for segment in segments:
        if len(segment) == 2:
            points.append(segment[1])
        else:
            a, b, c, d = segment
            points += [a * p + b * q + c * r + d * s for p, q, r, s in _WEIGHTS]
    return points


def is_clockwise(points):
    return sum((a.conjugate() * b).imag for a, b in itertools.pairwise(points + points[:1])) > 0


def transformed(contour, matrix):
    return contour._replace(segments=tuple(tuple(matrix.map(segment)) for segment in contour.segments))


def symmetric(contour, axis):
    """Completes one half with its reflection in x = axis. A half that ends in Z gives a closed whole."""
    reflection = transformed(contour, Matrix(-1 + 0j, 1j, complex(2 * axis))).segments
    back = tuple(segment[::-1] for segment in reversed(reflection))
    end, resume = contour.segments[-1][-1], back[0][0]
    bridge = ((end, resume),) if abs(end - resume) > 0.01 else ()
    return Contour(contour.segments + bridge + back, contour.closed)


def smoothed(contour):
    """A flowing curve through the contour's corners."""
    knots = [contour.segments[0][0], *(segment[-1] for segment in contour.segments)]
    if contour.closed:
        knots = knots[:-1] if abs(knots[0] - knots[-1]) < 0.01 else knots
        knots = [knots[-1], *knots, *knots[:2]]
    else:
        knots = [knots[0], *knots, knots[-1]]
    segments = []
    for before, start, end, after in zip(knots, knots[1:], knots[2:], knots[3:]):
        reach = abs(end - start) * 0.36
        segments.append((start, start + unit(end - before) * reach, end - unit(after - start) * reach, end))
    return Contour(tuple(segments), contour.closed)


def rounded(contour, radius):
    """Rounds off the corners between straight segments."""
    segments = list(contour.segments)
    if contour.closed and abs(segments[0][0] - segments[-1][-1]) > 0.01:
        segments.append((segments[-1][-1], segments[0][0]))

    def cut(index, towards):
        own, other = segments[index], segments[(index + towards) % len(segments)]
        has_neighbour = contour.closed or 0 <= index + towards < len(segments)
        if not has_neighbour or len(own) != 2 or len(other) != 2:
            return 0j
        return unit(own[1] - own[0]) * min(radius, abs(own[1] - own[0]) / 2)

    result = []
    for index, segment in enumerate(segments):
        end_cut = cut(index, 1)
        result.append((segment[0] + cut(index, -1), *segment[1:-1], segment[-1] - end_cut))
        if end_cut:
            corner = segment[-1]
            result.append(quadratic(corner - end_cut, corner, corner + cut((index + 1) % len(segments), -1)))
    return Contour(tuple(result), contour.closed)


def quadratic(start, control, end):
    return start, start + (control - start) * 2 / 3, end + (control - end) * 2 / 3, end


def of_shape(tag, attributes):
    """The contours of an SVG shape element."""
    if tag == "path":
        return parse(attributes.get("d", ""))
    if tag in ("polyline", "polygon"):
        return parse(f"M{attributes.get('points', '')}{'Z' * (tag == 'polygon')}")
    sizes = [float(attributes.get(name, 0)) for name in SHAPES[tag]]
    if tag == "line":
        return parse("M{} {} {} {}".format(*sizes))
    if tag == "rect":
        return parse(_rectangle(*sizes))
    x, y, rx, ry = *sizes[:3], sizes[-1]
    return parse(f"M{x} {y - ry}a{rx} {ry} 0 0 1 0 {2 * ry}a{rx} {ry} 0 0 1 0 {-2 * ry}Z")


def _rectangle(x, y, width, height, rx, ry):
    if not rx and not ry:
        return f"M{x} {y + height}v{-height}h{width}v{height}h{-width}Z"
    rx, ry = min(rx or ry, width / 2), min(ry or rx, height / 2)
    arc, across, down = f"a{rx} {ry} 0 0 1", width - 2 * rx, height - 2 * ry
    return (
        f"M{x + rx} {y + height}{arc} {-rx} {-ry}v{-down}{arc} {rx} {-ry}h{across}"
        f"{arc} {rx} {ry}v{down}{arc} {-rx} {ry}h{-across}Z"
    )


@functools.lru_cache(maxsize=4096)
def parse(data):
    """The contours of SVG path data."""
    contours, segments = [], []
    start = here = 0j
    control, control_of = 0j, ""
    for letter, numbers in _commands(data):
        command = letter.upper()
        base = here if letter.islower() else 0j
        points = [base + complex(*numbers[index : index + 2]) for index in range(0, len(numbers) - 1, 2)]
        if command in "MZ":
            contours += [Contour(tuple(segments), command == "Z")] if segments else []
            segments, start = [], points[0] if points else start
        elif command == "L":
            segments.append((here, points[0]))
        elif command == "H":
            segments.append((here, complex(base.real + numbers[0], here.imag)))
        elif command == "V":
            segments.append((here, complex(here.real, base.imag + numbers[0])))
        elif command == "A":
            segments += _arc(here, *numbers[:5], base + complex(*numbers[5:])) or [(here, here)]
        else:
            if command in "ST":
                continues = control_of in (("C", "S") if command == "S" else ("Q", "T"))
                points.insert(0, 2 * here - control if continues else here)
            segments.append((here, *points) if command in "CS" else quadratic(here, *points))
            control = points[-2]
        here, control_of = segments[-1][-1] if segments else start, command
    contours += [Contour(tuple(segments), False)] if segments else []
    if not contours:
        raise BakeError(f'the path "{data[:40]}" draws nothing')
    return tuple(contours)


def _commands(data):
    for letter, text in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", data):
        count, numbers = _ARGUMENT_COUNTS.get(letter.upper()), values.numbers(text)
        if count == 0:
            yield letter, []
            continue
        if not count or not numbers or len(numbers) % count:
            raise BakeError(f'cannot read "{letter}{text.strip()}" in a path')
        for first in range(0, len(numbers), count):
            yield letter, numbers[first : first + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def _arc(start, rx, ry, degrees, large, sweep, end):
    """An elliptical arc as cubic segments, worked out on the unit circle."""
    if not rx or not ry or start == end:
        return [(start, end)]
    ellipse = Matrix.placing(degrees=degrees) @ Matrix(complex(abs(rx)), abs(ry) * 1j)
    a, b = ellipse.inverse().map([start, end])
    radius = max(1, abs(b - a) / 2)
    rise = math.sqrt(max(0, radius**2 - abs(b - a) ** 2 / 4))
    centre = (a + b) / 2 + unit(b - a) * 1j * (rise if large != sweep else -rise)
    angle = cmath.phase((b - centre) / (a - centre)) % math.tau - (0 if sweep else math.tau)
    pieces = max(1, math.ceil(abs(angle) / (math.pi / 2) - 0.001))
    handle = 1j * 4 / 3 * math.tan(angle / pieces / 4)
    spokes = [(a - centre) * cmath.rect(1, angle * index / pieces) for index in range(pieces + 1)]
    return [
        tuple(ellipse.map([centre + p, centre + p + p * handle, centre + q - q * handle, centre + q]))
        for p, q in itertools.pairwise(spokes)
    ]
