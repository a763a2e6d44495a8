"""What the doll wears, and the kit markup of her layers."""

import re
from dataclasses import dataclass, field, replace
from xml.sax.saxutils import quoteattr

from bake import kit, sources
from bake.errors import BakeError
from bake.steps.doll import rig, tables

EYES = ("open", "half", "closed", "happy")
OWNER_FACE = 4
_COVERING = ("skirt", "clothes", "pants", "coat")
_NOT_DRAWN = ("title", "defs")


@dataclass(frozen=True)
class Look:
    skin: int = 1
    face: int = OWNER_FACE
    eyes: str = "open"
    laugh: int = 0
    items: dict = field(default_factory=dict)  # category: item number, or the path of a drawing outside the wardrobe

    @staticmethod
    def of(**choices):
        """From fields and categories alike. As in the game, she has hair, and underwear when nothing else covers her."""
        own = {name: choices.pop(name) for name in ("skin", "face", "eyes", "laugh") if name in choices}
        for category, number in choices.items():
            if number and (category, number) not in tables.items():
                raise BakeError(f"the wardrobe has no {category} {number}")
        items = {"hair": own.get("skin", 1)} | choices
        if not any(items.get(category) for category in _COVERING):
            items["underwear"] = 1
        return Look(items=items, **own)

    @staticmethod
    def parse(text):
        """From words such as "skin=2 skirt=8 eyes=happy", among which may be the key of a contest outfit."""
        choices = {}
        for word in text.split():
            name, equals, value = word.partition("=")
            if equals:
                choices[name] = int(value) if value.isdigit() else value
            elif word in tables.contest_outfits():
                choices |= tables.contest_outfits()[word]
            else:
                raise BakeError(f'"{word}" is neither name=value nor a contest outfit')
        return Look.of(**choices)

    def but(self, **changes):
        return replace(self, **changes)

    def variables(self):
        tone = rig.tone(self.skin).items()
        colours = {name: value[self.face - 1] if isinstance(value, list) else value for name, value in tone}
        return colours | {"face": self.face, "eyes": self.eyes}


def drawing_of(category, number):
    """The path of an item's drawing, or None."""
    paths = sources.glob(f"wardrobe/{category}/{number:02}-*.svg")
    if len(paths) > 1:
        raise BakeError(f"{' and '.join(paths)} have the same number")
    return paths[0] if paths else None


def drawn_items():
    """Yields (item, path of its drawing)."""
    for path in sources.glob("wardrobe/*/*.svg"):
        match = re.fullmatch(r"wardrobe/(\w+)/(\d\d)-.*", path)
        item = match and tables.items().get((match[1], int(match[2])))
        if not item:
            raise BakeError(f"art/{path}: the wardrobe has no such item")
        yield item, path


def check_groups(category, path):
    """Whatever lies outside the layers would silently be left out."""
    names = [layer.id for layer in rig.layers(category)] + ["icon"]
    for child in kit.load(path).root.children:
        if child.tag not in _NOT_DRAWN and child.get("id") not in names:
            raise BakeError(f"line {child.line}: draw only inside <defs> and the groups {', '.join(names)}")


def piece(category, item, name):
    """The markup of one group of an item's drawing; empty when it has none."""
    path = drawing_of(category, item) if item and isinstance(item, int) else item
    if not path or name not in kit.load(path).pieces:
        return ""
    # Set again here, or a drawing that shows the doll would replace them with its own of the same names.
    return _with_variables(kit.load(path).variables, f'<use href="{path}#{name}"/>')


def markup(look, layers=None):
    """The given layers, or the whole doll."""
    content = "".join(_layer(look, layer) for layer in (rig.layers() if layers is None else layers))
    return content and _with_variables(look.variables(), content)


def alone(category, number):
    return markup(Look(items={category: number}), rig.layers(category))


def draw(look, layer):
    """The `Drawing` of one layer, which must fit its slot, or None when the layer is empty."""
    content = markup(look, [layer])
    if not content:
        return None
    drawing = kit.expand(content)
    reach, box = drawing.box.rounded_out(), layer.box
    if reach.united(box) != box:
        raise BakeError(f'"{layer.id}" reaches {_edges(reach)}, but its slot in art/doll/rig.toml is {_edges(box)}')
    return drawing


def _layer(look, layer):
    if layer.id == "laugh" and not look.laugh:
        return ""
    if layer.of in ("body", "face"):
        return f'<use href="doll/{layer.of}.svg#{layer.id}"/>'
    return piece(layer.of, look.items.get(layer.of), layer.id)


def _with_variables(variables, content):
    assignments = ";".join(f"{name}={value}" for name, value in variables.items())
    return f"<g k:set={quoteattr(assignments)}>{content}</g>"


def _edges(box):
    return [box.x, box.y, box.right, box.bottom]
