"""An item's icon: its own drawing, arranged so that it reads at a glance."""

from bake import kit
from bake.kit import Box
from bake.steps.doll import figure
from bake.steps.doll.figure import Look

FRAME = Box(-65, -65, 130, 130)
_FILLED = 118
_LARGEST_SCALE = 3
_MANNEQUIN = {"skin": "#f6eefc", "shade": "#dccbee", "line": "#b9a3d2", "light": "#ffffff"}
# What would be loose straps by itself is shown on part of a mannequin: {category: (pieces of body.svg, margin)}.
_STANDS = {"shoe": (("leg",), 14), "siwa": (("leg",), 8), "xianglian": (("arm", "torso"), 12), "shoushi": (("arm",), 20)}
_PORTRAIT = "M-200 0H200V230C200 330 110 362 0 362S-200 330-200 230Z"
_EARRING_GAP = 8


def path_of(item):
    return f"game/p002_dress/deposit_icon/{item.category}_icon/{item.category}_icon{item.number:02}.png"


def render(item):
    return kit.render(kit.expand(markup(item.category, item.number)), FRAME)


def markup(category, number):
    """The icon, fitted into `FRAME`."""
    content = figure.piece(category, number, "icon") or _arranged(category, number)
    box = kit.expand(content).box
    scale = min(_LARGEST_SCALE, _FILLED / max(box.width, box.height, 1))
    origin = -box.centre * scale
    return f'<g k:shadow="1.5 1.2 shadow/28"><g k:at="{origin.real:.2f} {origin.imag:.2f} {scale:.4f}">{content}</g></g>'


def _arranged(category, number):
    if category == "hair":
        return f'<g k:clip="{_PORTRAIT}">{figure.markup(Look.of(skin=(number - 1) % 3 + 1, hair=number))}</g>'
    content = figure.alone(category, number)
    if content and category == "erhuan":
        return _drawn_together(content)
    if content and category in _STANDS:
        return _on_stand(content, *_STANDS[category])
    return content


def _drawn_together(pair):
    halves = ""
    for side, window in ((1, "0 0 250 820"), (-1, "-250 0 250 820")):
        half = f'<g k:clip="{window}">{pair}</g>'
        box = kit.expand(half).box
        halves += f'<g k:at="{side * (box.width + _EARRING_GAP) / 2 - box.centre.real:.1f} 0">{half}</g>'
    return halves


def _on_stand(content, pieces, margin):
    window = " ".join(f"{value:.1f}" for value in kit.expand(content).box.grown(margin))
    colours = ";".join(f"{name}={value}" for name, value in _MANNEQUIN.items())
    stand = "".join(f'<use href="doll/body.svg#{piece}" k:mirror=""/>' for piece in pieces)
    return f'<g k:set="{colours}" k:clip="{window} {margin * 2}">{stand}</g>{content}'
