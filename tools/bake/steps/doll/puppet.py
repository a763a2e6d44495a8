"""A skeleton on the doll's bones, built from places on her canvas."""

from pathlib import PurePosixPath

from bake import kit, raster, sources
from bake.skeleton_format import Atlas, Skeleton
from bake.steps.doll import coverage, rig

_MARGIN = 2
_STIFF_CELL = 48
_BETWEEN_ARMS = 20


class Puppet:
    """`warp(point, part or bone)` moves points of the canvas into another posture, such as sitting."""

    def __init__(self, warp=lambda point, part: point):
        self.skeleton = Skeleton()
        self.pictures = {}  # region: PNG
        self.blanks = {}  # region: size of the picture that the game writes into it
        self._warp = warp
        for name, parent, point in rig.bones():
            self.skeleton.bone(name, parent, *self._place(point, name))

    def slot(self, name, follows, attachment, alpha=1):
        self.skeleton.slot(name, "root" if follows in rig.CELLS else follows, attachment, alpha)

    def blank(self, slot, name, follows, box):
        """An attachment for the game to draw into."""
        self.blanks[name] = (box.width, box.height)
        self._mesh(slot, name, follows, box, keep=_beside_torso(box) if follows == "arms" else None)

    def picture(self, slot, name, follows, drawing, region=None, skins=(None,)):
        """An attachment that shows a drawing, in each of the skins, on no more mesh than it needs."""
        region = region or name
        box = drawing.box.grown(_MARGIN).rounded_out()
        self.pictures[region] = kit.render(drawing, box)
        self._mesh(slot, name, follows, box, keep=coverage.of(drawing, box), region=region, skin=skins[0])
        for skin in skins[1:]:
            self.skeleton.link(slot, name, name, skins[0], region, skin)

    def files(self, base):
        """The skeleton, its atlas and the pages, for the base path `base` in the pack."""
        path = PurePosixPath(base)
        atlas = Atlas(path.name, {name: sources.png_size(png) for name, png in self.pictures.items()}, self.blanks)
        pages = {str(path.with_name(page.name)): raster.rasterise(page.svg(self.pictures)) for page in atlas.pages}
        return {f"{base}.json": self.skeleton.text(), f"{base}.atlas": atlas.text()} | pages

    def _mesh(self, slot, name, follows, box, **options):
        def weigh(x, y):
            return rig.weights(follows, complex(x, rig.FLOOR - y))

        upright = (box.x, rig.FLOOR - box.bottom, box.width, box.height)
        cell = rig.CELLS.get(follows, _STIFF_CELL)
        self.skeleton.mesh(slot, name, upright, cell, weigh if follows in rig.CELLS else None, **options)
        points = self.skeleton.attachments[-1]["points"]
        for index in range(0, len(points), 2):
            points[index : index + 2] = self._place(complex(points[index], rig.FLOOR - points[index + 1]), follows)

    def _place(self, point, part):
        point = self._warp(point, part)
        return point.real, rig.FLOOR - point.imag


def _beside_torso(box):
    """Leaves out the many small cells between the two arms."""
    return lambda u0, _v0, u1, _v1: abs(box.x + box.width * (u0 + u1) / 2) > _BETWEEN_ARMS
