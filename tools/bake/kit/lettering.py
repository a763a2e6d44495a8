"""<text>: centred, outlined lettering in the game's faces, in either language."""

from xml.sax.saxutils import escape

from bake.errors import BakeError
from bake.kit import values
from bake.kit.drawing import tag
from bake.kit.finishes import Surface
from bake.kit.geometry import Box
from bake.kit.strokes import Stroke

# The attributes of each face, and the mean width of its small letters in ems.
FACES = {
    "script": ({"font-family": "Lobster Two", "font-weight": "bold", "font-style": "italic"}, 0.44),
    "round": ({"font-family": "Quicksand", "font-weight": "bold"}, 0.56),
}
_CHINESE = {"font-family": "WenQuanYi Micro Hei", "font-weight": "bold"}
_LINE_HEIGHT = 1.15


def draw(text, kit, plain, scope):
    """`kit` and `plain` are the element's k: attributes and its others. A | in the text starts a new line."""
    if kit.get("k:font", "script") not in FACES:
        raise BakeError(f'k:font is one of {", ".join(FACES)}')
    face, em = FACES[kit.get("k:font", "script")]
    size = float(plain.pop("font-size", 40))
    if kit.get("k:zh"):
        scope.drawing.has_words = True
        if scope.chinese:
            text, face, size = kit["k:zh"], _CHINESE, size * 0.9
    lines = [line.strip() for line in text.split("|")]
    ems = max(sum(_width(letter, em) for letter in line) for line in lines)
    size = min(size, float(kit.get("k:max", "inf")) / (ems or 1))
    x, y = float(plain.pop("x", 0)), float(plain.pop("y", 0))
    anchor = plain.pop("text-anchor", "middle")
    height = size * _LINE_HEIGHT * len(lines)
    box = Box(x - ems * size * {"start": 0, "end": 1}.get(anchor, 0.5), y - height / 2, ems * size, height)
    scope.cover(box.corners, size * 0.15)
    baselines = [box.y + size * (_LINE_HEIGHT * row + 0.92) for row in range(len(lines))]
    spans = "".join(tag("tspan", {"x": x, "y": base}, escape(line)) for line, base in zip(lines, baselines))
    font = face | {"font-size": size, "text-anchor": anchor} | plain
    return "".join(tag("text", font | paint, spans) for paint in _paints(kit, plain, scope, box, size))


def _paints(kit, plain, scope, box, size):
    """The outline is a wide stroke under the letters, so that it does not eat into them."""
    under, fill = {}, {}
    if "k:c" in kit or ("fill" not in plain and scope.painted_by == "k:c"):
        surface = Surface(scope, box.corners, scope.variables["c"], scope.finish)
        fill = {"fill": surface.fill()}
        under = surface.outline() and {"stroke": surface.base.ink(), "stroke-width": 2 + size * 0.09}
    if "k:s" in kit:
        stroke = Stroke(kit["k:s"], scope)
        width = stroke.width * 2 if values.words(kit["k:s"])[1] else 2 + size * 0.14
        under = {"stroke": stroke.colour, "stroke-width": width}
    return [under | {"fill": "none"}, fill] if under else [fill]


def _width(letter, em):
    if ord(letter) > 0x2E80:
        return 1.0
    return em * (0.58 if letter in " iljt.,'!:" else 1.4 if letter.isupper() or letter in "mw" else 1.08)
