"""Boxes and affine transforms. A point is a complex number, x + yj, with y pointing down."""

import math
import re
from typing import NamedTuple

from bake.errors import BakeError
from bake.kit import values


class Box(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @staticmethod
    def parse(text):
        """From "x y width height", or "width height" for a box around the origin."""
        numbers = values.numbers(text)
        if len(numbers) == 2:
            numbers = [-numbers[0] / 2, -numbers[1] / 2, *numbers]
        if len(numbers) != 4:
            raise BakeError(f'"{text}" is not a box')
        return Box(*numbers)

    @staticmethod
    def around(points):
        xs, ys = [point.real for point in points] or [0], [point.imag for point in points] or [0]
        return Box(min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return complex(self.x + self.width / 2, self.y + self.height / 2)

    @property
    def corners(self):
        return [complex(x, y) for x in (self.x, self.right) for y in (self.y, self.bottom)]

    def grown(self, margin):
        return Box(self.x - margin, self.y - margin, self.width + 2 * margin, self.height + 2 * margin)

    def united(self, other):
        return Box.around(self.corners + other.corners)

    def cut_to(self, other):
        x, y = max(self.x, other.x), max(self.y, other.y)
        return Box(x, y, max(0, min(self.right, other.right) - x), max(0, min(self.bottom, other.bottom) - y))

    def rounded_out(self):
        x, y = math.floor(self.x), math.floor(self.y)
        return Box(x, y, math.ceil(self.right) - x, math.ceil(self.bottom) - y)


class Matrix(NamedTuple):
    """Where the unit steps along x and y go, and where the origin goes."""

    across: complex = 1 + 0j
    down: complex = 1j
    origin: complex = 0j

    @staticmethod
    def placing(point=0j, scale=1.0, degrees=0.0):
        """A negative scale flips left and right."""
        turn = complex(math.cos(math.radians(degrees)), math.sin(math.radians(degrees)))
        return Matrix(turn * scale, turn * 1j * abs(scale), point)

    @staticmethod
    def parse(text):
        """From the value of a transform attribute."""
        matrix = Matrix()
        for name, arguments in re.findall(r"(\w+)\s*\(([^)]*)\)", text):
            matrix @= _transform(name, values.numbers(arguments))
        return matrix

    def __call__(self, point):
        return self.origin + self.across * point.real + self.down * point.imag

    def __matmul__(self, inner):
        return Matrix(self.direction(inner.across), self.direction(inner.down), self(inner.origin))

    def __str__(self):
        return "matrix(" + " ".join(f"{axis.real:.5g} {axis.imag:.5g}" for axis in self) + ")"

    def direction(self, vector):
        return self.across * vector.real + self.down * vector.imag

    def map(self, points):
        across, down, origin = self
        return [origin + across * point.real + down * point.imag for point in points]

    @property
    def determinant(self):
        return (self.across.conjugate() * self.down).imag

    @property
    def scale(self):
        return math.sqrt(abs(self.determinant))

    def inverse(self):
        if not self.determinant:
            raise BakeError("a scale of 0")
        across = complex(self.down.imag, -self.across.imag) / self.determinant
        down = complex(-self.down.real, self.across.real) / self.determinant
        return Matrix(across, down, -Matrix(across, down)(self.origin))


def unit(vector):
    return vector / abs(vector) if vector else 0j


def _transform(name, numbers):
    match name, numbers:
        case "translate", [_] | [_, _]:
            return Matrix.placing(complex(*numbers))
        case "scale", [_] | [_, _]:
            return Matrix(complex(numbers[0]), numbers[-1] * 1j)
        case "rotate", [degrees]:
            return Matrix.placing(degrees=degrees)
        case "rotate", [degrees, x, y]:
            return Matrix.placing(complex(x, y), 1, degrees) @ Matrix.placing(-complex(x, y))
        case "skewX", [degrees]:
            return Matrix(down=complex(math.tan(math.radians(degrees)), 1))
        case "skewY", [degrees]:
            return Matrix(across=complex(1, math.tan(math.radians(degrees))))
        case "matrix", [a, b, c, d, e, f]:
            return Matrix(complex(a, b), complex(c, d), complex(e, f))
    raise BakeError(f"cannot read the transform {name}{tuple(numbers)}")
