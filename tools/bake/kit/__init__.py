"""The drawing kit: expands SVG with k: attributes into plain SVG, and renders it.

    document = kit.load("shop/sign.svg")
    drawing = kit.expand(document.pieces["board"], document, {"wood": "tan"})
    drawing = kit.expand('<use href="shop/sign.svg#board" k:at="0 0 .5"/>')
    png = kit.render(drawing, drawing.box.rounded_out(), (64, 32))
"""

from bake.kit.drawing import Drawing, render
from bake.kit.expander import expand
from bake.kit.geometry import Box
from bake.kit.library import Document, Element, load, offer, parse

__all__ = ["Box", "Document", "Drawing", "Element", "expand", "load", "offer", "parse", "render"]
