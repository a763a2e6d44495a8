"""Walks a source tree and writes the plain SVG that it stands for."""

import re

from bake.errors import BakeError
from bake.kit import colour, effects, finishes, lettering, library, outline, placement, values
from bake.kit.drawing import Drawing, group, tag
from bake.kit.geometry import Box, Matrix
from bake.kit.library import Document, Element
from bake.kit.scope import Scope
from bake.kit.shapes import Shape

_KNOWN = {
    *placement.REPEATS,
    *effects.ATTRIBUTES,
    *"k:c k:s k:weight k:pattern k:set k:for k:if k:fit k:clip k:out k:box k:size k:back".split(),
    *"k:sym k:smooth k:round k:hem k:trim k:pleats k:font k:zh k:max".split(),
}
_UNDRAWN = {"defs", "symbol", "title", "desc", "metadata", *library.DEFINITIONS}
_COLOURED = ("fill", "stroke", "stop-color", "flood-color")
_DEEPEST = 40


class _PlacedError(BakeError):
    """An error that already names the line it comes from."""


def expand(source, document=None, variables=None, chinese=False):
    """The `Drawing` of an element, a list of elements or kit markup. `document` resolves its references."""
    if isinstance(source, str):
        source = _parse_fragment(source)
    elif not isinstance(source, Element):
        source = Element("g", children=list(source))
    document = document or Document("", source)
    scope = Scope(Drawing(), document, document.variables | (variables or {}), chinese)
    scope.drawing.body = _element(_as_piece(source), scope)
    return scope.drawing


def _parse_fragment(markup):
    """Generated markup has no lines worth reporting."""
    root = library.parse(f"<g>{markup}</g>")
    for element in root.iter():
        element.line = 0
    return root


def _as_piece(element):
    """A file's root or a symbol as a group. The root's own attributes only dress the file for a viewer."""
    if element.tag == "svg":
        return Element("g", {}, element.children, line=element.line)
    return Element("g", element.attributes, element.children, line=element.line) if element.tag == "symbol" else element


def _element(element, scope):
    if element.tag in _UNDRAWN:
        return ""
    try:
        rows = values.table(element.get("k:for"), scope.variables)
        return "".join(_copies(element, scope.knowing(row)) for row in rows)
    except _PlacedError:
        raise
    except (BakeError, ValueError, ZeroDivisionError) as error:
        if not element.line:
            raise
        raise _PlacedError(f"{error} (<{element.tag}> at {scope.document.path}:{element.line})") from None


def _copies(element, scope):
    first_box = len(scope.drawing.boxes)
    markup = ""
    for matrix, number in placement.copies(element, scope.variables):
        markup += _copy(element, scope if number is None else scope.knowing({"i": number}), matrix)
    wanted = {name: _value(name, element.get(name), scope) for name in effects.ATTRIBUTES if name in element.attributes}
    if not wanted or len(scope.drawing.boxes) == first_box:
        return markup
    url, covered = effects.apply(wanted, scope, Drawing(boxes=scope.drawing.boxes[first_box:]).box)
    scope.drawing.boxes.append(covered)
    return group({"filter": url}, markup)


def _copy(element, scope, matrix):
    scope = scope.knowing(values.assignments(_value("k:set", element.get("k:set", ""), scope)))
    if _value("k:if", element.get("k:if", "1"), scope) in ("", "0"):
        return ""
    matrix @= Matrix.parse(_value("transform", element.get("transform", ""), scope))
    if element.tag == "use":
        matrix @= Matrix.placing(complex(*(float(_value(axis, element.get(axis, "0"), scope)) for axis in "xy")))
    if "k:fit" in element.attributes:
        trial = scope.but(drawing=Drawing(), matrix=Matrix())
        _content(element, trial)
        matrix @= placement.fitting(trial.drawing.box, Box.parse(_value("k:fit", element.get("k:fit"), scope)))
    if matrix == Matrix():
        return _content(element, scope)
    return group({"transform": matrix}, _content(element, scope.moved(matrix)))


def _value(name, text, scope):
    """An attribute's value with its variables filled in and one of each "a|b|c" of colours chosen."""
    text = values.substitute(text, scope.variables)
    if "|" in text and name in ("k:c", "k:s", "href", *_COLOURED):
        turn = int(scope.variables.get("i", 0))
        text = " ".join(word.split("|")[turn % len(word.split("|"))] for word in text.split())
    return text


def _content(element, scope):
    kit, plain = {}, {}
    if "k:c" in element.attributes:
        scope = _coloured(_value("k:c", element.get("k:c"), scope), scope)
    for name, text in element.attributes.items():
        if name in _KNOWN:
            kit[name] = _value(name, text, scope)
        elif name.startswith("k:"):
            raise BakeError(f"the kit has no {name}")
        elif ":" not in name and name not in ("id", "transform"):
            plain[name] = _resolved(name, text, scope)
    if "k:weight" in kit:
        scope = scope.but(weight=float(kit["k:weight"]))
    first_box = len(scope.drawing.boxes)
    markup = _draw(element, kit, plain, scope)
    return _clipped(markup, kit["k:clip"], scope, first_box) if "k:clip" in kit else markup


def _coloured(text, scope):
    tint, finish = finishes.split(text)
    if not tint and "c" not in scope.variables:
        raise BakeError(f'k:c="{text}" names no colour and inherits none')
    return scope.knowing({"c": tint} if tint else {}).but(finish=finish)


def _draw(element, kit, plain, scope):
    if element.tag in outline.SHAPES:
        if "k:pattern" in kit:
            kit["k:pattern"] = _pattern(kit["k:pattern"], scope)
        within = scope.but(finish=(), painted_by="k:s", stroke="")
        return Shape(element.tag, kit, plain).draw(
            scope, lambda: _children(element, within), lambda markup: _element(_parse_fragment(markup), within)
        )
    if element.tag == "text":
        return lettering.draw(values.substitute(element.text, scope.variables), kit, plain, scope)
    if element.tag not in ("g", "use"):
        raise BakeError(f"the kit cannot draw <{element.tag}>")
    painter = next((name for name in ("k:c", "fill", "k:s", "stroke") if name in kit or name in plain), None)
    scope = scope.but(painted_by=painter or scope.painted_by, stroke=kit.get("k:s", scope.stroke))
    if element.tag == "use":
        reference = plain.get("href", "")
        plain = {name: value for name, value in plain.items() if name not in ("href", "x", "y")}
        return group(plain, _use(reference, kit, scope))
    return group(plain, _merged(element, scope) if "merge" in scope.finish else _children(element, scope))


def _children(element, scope):
    return "".join(_element(child, scope) for child in element.children)


def _use(reference, kit, scope):
    """The piece's own k:c and k:set are defaults, which those of the <use> replace."""
    if scope.depth > _DEEPEST:
        raise BakeError(f'"{reference}" uses itself')
    piece, document = library.find(reference, scope.document, scope.variables)
    piece = _as_piece(piece).copy_without("k:out", "k:box", "k:size", *(["k:for"] if piece.get("k:out") else []))
    if "k:set" in kit and "k:set" in piece.attributes:
        given = values.assignments(kit["k:set"])
        defaults = values.assignments(piece.get("k:set")).items()
        piece.attributes["k:set"] = ";".join(f"{name}={value}" for name, value in defaults if name not in given)
    if "k:c" in kit:
        own_finish = [word for word in piece.get("k:c", "").split() if word in finishes.WORDS]
        piece.attributes["k:c"] = " ".join(("$c", *own_finish, *scope.finish))
    variables = document.variables | scope.variables
    return _element(piece, scope.but(document=document, variables=variables, depth=scope.depth + 1))


def _merged(element, scope):
    """The shapes of a group as one silhouette with one gradient and one outline."""
    contours = list(_contours(element.children, scope, Matrix()))
    points = [point for contour in contours for point in contour.points()]
    surface = finishes.Surface(scope, points, scope.variables["c"], scope.finish)
    edge = surface.outline()
    scope.cover(points, edge.get("stroke-width", 0))
    paths = "".join(tag("path", {"d": contour}) for contour in contours)
    under = edge and edge | {"fill": "none", "stroke-width": edge["stroke-width"] * 2}
    return (group(under, paths) if under else "") + group({"fill": surface.fill()}, paths)


def _contours(elements, scope, matrix):
    for element in elements:
        given = {name: _value(name, text, scope) for name, text in element.attributes.items()}
        for place, _ in placement.copies(element, scope.variables):
            place = matrix @ place @ Matrix.parse(given.get("transform", ""))
            if element.tag in outline.SHAPES:
                shape = Shape(element.tag, given, dict(given))
                yield from (outline.transformed(contour, place) for contour in shape.contours)
            elif element.tag == "g":
                yield from _contours(element.children, scope, place)
            else:
                raise BakeError(f"only shapes can be merged, not <{element.tag}>")


def _clipped(markup, text, scope, first_box):
    """k:clip is path data, or "x y width height [corner radius]"."""
    if re.match(r"\s*[Mm]", text):
        contours = outline.parse(text)
    else:
        contours = outline.of_shape("rect", dict(zip(outline.SHAPES["rect"], values.numbers(text))))
    window = Box.around(scope.matrix.map([point for contour in contours for point in contour.points()]))
    boxes = scope.drawing.boxes
    boxes[first_box:] = [cut for box in boxes[first_box:] if (cut := box.cut_to(window)).width and cut.height]
    clip = scope.drawing.define("clipPath", {}, tag("path", {"d": "".join(map(str, contours))}))
    return group({"clip-path": clip}, markup)


def _pattern(text, scope):
    """The paint of k:pattern="name [colour [second colour]] [scale [angle]]"."""
    _, numbers, words = values.words(text)
    name, tint, second = values.padded(words, "", None, None)
    tile, document = library.find(name if "#" in name else f"#{name}", scope.document, scope.variables)
    scope = scope.knowing({"ground": scope.tint("white")})
    tint = tint or _value("k:c", tile.get("k:c", "white"), scope)
    inner = scope.but(document=document).knowing({"c": tint, "second": second or tint})
    placing = Matrix.placing(0j, *values.padded(numbers, 1, 0))
    return _definition(tile, inner, {"patternUnits": "userSpaceOnUse", "patternTransform": str(placing)})


def _resolved(name, text, scope):
    """A plain attribute, with palette colours, blends and references to definitions worked out."""
    text = _value(name, text, scope)
    if match := re.fullmatch(r"url\((.*)\)", text):
        definition, document = library.find(match[1], scope.document, scope.variables)
        return _definition(definition, scope.but(document=document), {})
    if name not in _COLOURED or text == "none":
        return text
    tints = colour.blend(text)
    if len(tints) == 1:
        return str(tints[0])
    return finishes.gradient(scope, "linearGradient", {"x2": 0, "y2": 1}, finishes.evenly(tints))


def _definition(element, scope, overrides):
    attributes = _plain_attributes(element, scope) | overrides
    if element.tag in ("pattern", "mask", "marker"):
        covered = len(scope.drawing.boxes)
        painter = "k:c" if "c" in scope.variables else ""
        content = _children(element, scope.but(matrix=Matrix(), finish=("flat", "bare"), painted_by=painter))
        del scope.drawing.boxes[covered:]
    else:
        content = "".join(_verbatim(child, scope) for child in element.children)
    return scope.drawing.define(element.tag, attributes, content)


def _verbatim(element, scope):
    content = "".join(_verbatim(child, scope) for child in element.children)
    return tag(element.tag, _plain_attributes(element, scope), content)


def _plain_attributes(element, scope):
    names = [name for name in element.attributes if ":" not in name and name != "id"]
    return {name: _resolved(name, element.get(name), scope) for name in names}
