"""What an element inherits from those around it."""

from dataclasses import dataclass, field, replace

from bake.kit.drawing import Drawing
from bake.kit.geometry import Box, Matrix
from bake.kit.library import Document

OUTLINE_WEIGHT = 2.4


@dataclass(frozen=True)
class Scope:
    drawing: Drawing
    document: Document
    variables: dict
    chinese: bool = False
    matrix: Matrix = field(default_factory=Matrix)  # from here to the picture
    finish: tuple = ()  # the words of the nearest k:c
    painted_by: str = ""  # the attribute of an enclosing group that paints shapes which have none
    stroke: str = ""  # the nearest k:s of a group
    weight: float = OUTLINE_WEIGHT
    depth: int = 0  # of pieces within pieces

    def but(self, **changes):
        return replace(self, **changes)

    def knowing(self, variables):
        return self.but(variables=self.variables | variables) if variables else self

    def tint(self, otherwise):
        """$c as one colour: the last of a blend."""
        return self.variables.get("c", otherwise).split("~")[-1]

    def moved(self, matrix):
        return self.but(matrix=self.matrix @ matrix)

    def cover(self, points, margin=0.0):
        """Notes that the drawing reaches these points."""
        self.drawing.boxes.append(Box.around(self.matrix.map(points)).grown(margin * self.matrix.scale))

    def outline_width(self, size):
        """The outline of a shape of this size here: nearly one weight everywhere, finer on small things."""
        scale = self.matrix.scale
        weight = self.weight * scale ** (0.25 if scale > 1 else 0.6)
        return min(weight, weight * (0.3 + size * scale / 70)) / scale
