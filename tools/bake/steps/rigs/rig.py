"""Turns a tree of parts into bones, slots, pictures and timelines."""

import itertools
from dataclasses import dataclass, field, replace

from bake import kit, raster, sources
from bake.errors import BakeError, blame
from bake.kit import values
from bake.skeleton_format import Atlas, Skeleton
from bake.steps.rigs import keys

MARGIN = 2
_PART_ATTRIBUTES = {"part", "at", "pivot", "alpha", "blend", "box", "size", "frames"}


@dataclass(frozen=True)
class _Scope:
    """What a part hands down to all that is inside it."""

    variables: dict
    bone: str = "root"
    origin: complex = 0j  # of its drawing's coordinates, in the rig's
    groups: tuple = ()  # the attributes of the groups around it, outermost first
    alpha: float = 1
    blend: str = "normal"
    size: float = 1
    fades: dict = field(default_factory=dict)  # {animation: alpha keys}


class Rig:
    """`skeleton` is the result; `pictures` holds the PNG of each of its regions."""

    def __init__(self, element, document, variables):
        self.skeleton = Skeleton()
        self.pictures = {}
        self._blanks = {}
        self._document = document
        variables = variables | values.assignments(values.substitute(element.get("k:set", ""), variables))
        self._skins = self._read_skins(element.get("r:skins"), variables)
        self._animations = {}
        for name, duration in _entries(element, "r:animations", variables):
            self._animations[name] = self.skeleton.animation(name, float(duration))
        for animation, time, name, *text in _entries(element, "r:events", variables):
            self._animation(animation).event(float(time), name, " ".join(text))
        # The game adds the root's place to every bone's, so the root itself has to stay still.
        whole = element.copy_without("r:out", "r:skins", "r:animations", "r:events", "k:for")
        whole.attributes.setdefault("r:part", "whole")
        self._add_part(whole, _Scope(variables))

    def atlas(self, base_name):
        return Atlas(base_name, {name: sources.png_size(png) for name, png in self.pictures.items()}, self._blanks)

    def render(self, page):
        return raster.rasterise(page.svg(self.pictures))

    def _read_skins(self, table, variables):
        """{skin: its variables}; a rig without skins has the one skin None."""
        skins = {row.get("skin"): row for row in values.table(table, variables)}
        if table and None in skins:
            raise BakeError('r:skins needs a column called "skin"')
        for name in skins:
            self.skeleton.skin(name)
        return {name: {key: value for key, value in row.items() if key != "i"} for name, row in skins.items()}

    def _animation(self, name):
        if name not in self._animations:
            raise BakeError(f'"{name}" is not among the rig\'s r:animations')
        return self._animations[name]

    def _add_part(self, element, outer):
        own = values.assignments(values.substitute(element.get("k:set", ""), outer.variables))
        variables = outer.variables | own
        given = {name[2:]: text for name, text in element.attributes.items() if name.startswith("r:")}
        settings = {name: values.substitute(given[name], variables) for name in _PART_ATTRIBUTES & given.keys()}
        name = settings["part"]
        with blame(f'part "{name}"'):
            motions = {
                animation: keys.parse(text, self._animation(animation).duration, variables)
                for animation, text in given.items()
                if animation not in _PART_ATTRIBUTES
            }
            scope = replace(
                outer,
                variables=variables,
                bone=name,
                origin=outer.origin + _point(settings.get("at")),
                alpha=float(settings.get("alpha", outer.alpha)),
                blend=settings.get("blend", outer.blend),
                size=float(settings.get("size", outer.size)),
                fades=outer.fades | {key: motion["alpha"] for key, motion in motions.items() if "alpha" in motion},
            )
            pivot = scope.origin + _point(settings.get("pivot"))
            self.skeleton.bone(name, outer.bone, pivot.real, -pivot.imag)
            self._key_bone(name, motions)
            self._add_contents(element.copy_without("k:for", "k:set", "id"), scope, settings, motions)

    def _add_contents(self, element, scope, settings, motions):
        """The shapes between one inner part and the next make one picture, on a slot of its own."""
        if element.tag not in ("g", "svg"):
            self._add_slot(scope.bone, [element], scope, settings, motions)
            return
        if element.tag == "g":
            scope = replace(scope, groups=(*scope.groups, element.attributes))
        names = itertools.chain([scope.bone], (f"{scope.bone}.{number}" for number in itertools.count(2)))
        if not element.children and "box" in settings:
            self._add_blank_slot(scope, kit.Box.parse(settings["box"]))
        for are_parts, children in itertools.groupby(element.children, lambda child: "r:part" in child.attributes):
            if are_parts:
                for child in children:
                    for row in values.table(child.get("k:for"), scope.variables):
                        self._add_part(child, replace(scope, variables=scope.variables | row))
            else:
                self._add_slot(next(names), list(children), scope, settings, motions)

    def _add_blank_slot(self, scope, box):
        self._blanks[scope.bone] = (round(box.width), round(box.height))
        self._declare_slot(scope.bone, scope)
        self.skeleton.region(scope.bone, "0", _skeleton_box(box, scope), region=scope.bone)

    def _add_slot(self, name, shapes, scope, settings, motions):
        if any("r:part" in inner.attributes for shape in shapes for child in shape.children for inner in child.iter()):
            raise BakeError("a part must stand directly in the <g> of another part, or of the rig")
        for attributes in reversed(scope.groups):
            shapes = [kit.Element("g", attributes, shapes)]
        self._declare_slot(name, scope)
        frames = int(settings.get("frames", 1))
        for frame in range(frames):
            looks = {
                skin: self._draw(shapes, scope, settings.get("box"), row | {"frame": frame})
                for skin, row in self._skins.items()
            }
            if len(set(looks.values())) == 1:
                looks = {None: looks.popitem()[1]}
            for skin, look in looks.items():
                if look:
                    self.skeleton.region(name, str(frame), *look, skin=skin)
        for animation, motion in motions.items():
            if "frame" in motion:
                shown = [(time, str(int(frame + 0.001) % frames)) for time, (frame,), *_ in motion["frame"]]
                self._animations[animation].slot(name, "attachment", shown)

    def _declare_slot(self, name, scope):
        self.skeleton.slot(name, scope.bone, "0", scope.alpha, scope.blend)
        for animation, fade in scope.fades.items():
            self._animations[animation].slot(name, "alpha", _converted(fade, lambda alpha: alpha))

    def _draw(self, shapes, scope, box, variables):
        """The (box, region) of a picture, or None when it is empty. Equal pictures share a region."""
        drawing = kit.expand(shapes, self._document, scope.variables | variables)
        if not drawing.boxes:
            return None
        frame = kit.Box.parse(box) if box else drawing.box.grown(MARGIN / scope.size).rounded_out()
        png = kit.render(drawing, frame, (round(frame.width * scope.size), round(frame.height * scope.size)))
        region = sources.digest(png)[:8]
        self.pictures[region] = png
        return _skeleton_box(frame, scope), region

    def _key_bone(self, name, motions):
        conversions = {
            "move": ("offset", lambda x, y: [x, -y]),
            "turn": ("rotation", lambda degrees: -degrees),
            "scale": ("scale", lambda x, y=None: [x, x if y is None else y]),
        }
        for animation, motion in motions.items():
            for word, (prop, convert) in conversions.items():
                if word in motion:
                    self._animations[animation].bone(name, prop, _converted(motion[word], convert))


def _entries(element, attribute, variables):
    text = values.substitute(element.get(attribute, ""), variables)
    return [entry.split() for entry in text.split(";") if entry.strip()]


def _point(text):
    return complex(*values.padded(values.numbers(text or ""), 0, 0))


def _skeleton_box(box, scope):
    """A drawing's y points down, a skeleton's up."""
    return (scope.origin.real + box.x, -(scope.origin.imag + box.bottom), box.width, box.height)


def _converted(timeline, convert):
    return [(time, convert(*numbers), *curve) for time, numbers, *curve in timeline]
