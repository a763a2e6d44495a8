"""Where the copies of an element go: k:at, k:row, k:grid, k:ring, k:along, k:scatter and k:mirror."""

import cmath
import math
import random
import re

from bake.kit import outline, values
from bake.kit.geometry import Matrix


def _at(text):
    places = [values.padded(values.numbers(entry), 0, 0, 1, 0) for entry in text.split(";") if entry.strip()]
    return [Matrix.placing(complex(x, y), scale, degrees) for x, y, scale, degrees in places]


def _row(text):
    count, dx, dy = values.padded(values.numbers(text), 1, 0, 0)
    return [Matrix.placing(complex(dx, dy) * index) for index in range(int(count))]


def _grid(text):
    columns, rows, dx, dy, stagger = values.padded(values.numbers(text), 1, 1, 0, 0, 0)
    cells = [(column, row) for row in range(int(rows)) for column in range(int(columns))]
    return [Matrix.placing(complex(column * dx + row % 2 * stagger, row * dy)) for column, row in cells]


def _ring(text):
    count, radius, first, last = values.padded(values.numbers(text), 1, 0, 0, None)
    step = 360 / count if last is None else (last - first) / max(1, count - 1)
    outwards = Matrix.placing(-1j * radius)
    return [Matrix.placing(degrees=first + index * step) @ outwards for index in range(int(count))]


def _along(text):
    options, *data = re.split(r"(?=M)", text, maxsplit=1)
    track = outline.Track(outline.parse("".join(data))[0].points())
    count, scale = values.padded(values.numbers(options), 2, 1)
    turns = "turn" in options
    return [
        Matrix.placing(track.at(place), scale, math.degrees(cmath.phase(track.heading(place))) * turns)
        for place in track.spread(int(count))
    ]


def _scatter(text):
    """Random but even: each copy takes the loneliest of a few places tried."""
    count, x, y, width, height, scale, seed = values.padded(values.numbers(text), 1, 0, 0, 100, 100, 1, 0)
    chance = random.Random(int(seed + count))
    points = []
    for _ in range(int(count)):
        tried = [complex(x + width * chance.random(), y + height * chance.random()) for _ in range(8)]
        points.append(max(tried, key=lambda point: min((abs(point - other) for other in points), default=0)))
    spin = 180 if "turn" in text else 0
    return [Matrix.placing(point, scale * chance.uniform(0.55, 1.1), chance.uniform(-spin, spin)) for point in points]


def _mirror(text):
    (axis,) = values.padded(values.numbers(text), 0)
    return [Matrix(), Matrix(-1 + 0j, 1j, complex(2 * axis))]


# Outermost first: a ring is made, then put at its place, then repeated in a row, then mirrored.
REPEATS = {
    "k:mirror": _mirror,
    "k:scatter": _scatter,
    "k:along": _along,
    "k:grid": _grid,
    "k:row": _row,
    "k:at": _at,
    "k:ring": _ring,
}


def copies(element, variables):
    """Yields (matrix, number of the copy or None). A mirror image shares its original's number."""
    names = [name for name in REPEATS if name in element.attributes]
    given = {name: REPEATS[name](values.substitute(element.get(name), variables)) for name in names}
    sides = given.pop("k:mirror", [Matrix()])
    matrices = [Matrix()]
    for places in given.values():
        matrices = [outer @ inner for outer in matrices for inner in places]
    for side in sides:
        for number, matrix in enumerate(matrices):
            yield side @ matrix, number if len(matrices) > 1 else None


def fitting(content, frame):
    """The matrix that centres the box `content` in `frame`, as large as it will go."""
    scale = min(frame.width / (content.width or 1), frame.height / (content.height or 1))
    return Matrix.placing(frame.centre, scale) @ Matrix.placing(-content.centre)
