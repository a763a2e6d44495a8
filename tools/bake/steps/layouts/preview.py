"""A still of a document, for checking a layout without starting the game."""

from xml.sax.saxutils import escape

from bake import raster, sources
from bake.kit.drawing import tag
from bake.steps.layouts import nodes

_TEXT_ANCHORS = {0: "start", 1: "end"}


def svg(root, revealing):
    """With `revealing`, hidden nodes show faintly and every node is marked with its name."""
    width, height = nodes.size_of(root)
    body = tag("g", {"transform": f"matrix(1 0 0 -1 0 {height})"}, _content(root, revealing))
    frame = {"width": round(width), "height": round(height), "font-family": "Quicksand", "font-weight": "bold"}
    return tag("svg", {"xmlns": "http://www.w3.org/2000/svg"} | frame, body)


def _node(node, revealing):
    is_visible = node.get("VisibleForFrame", True)
    if not is_visible and not revealing:
        return ""
    width, height = nodes.size_of(node)
    anchor_x, anchor_y = node["AnchorPoint"].values()
    scale = node.get("Scale", {"ScaleX": 1, "ScaleY": 1})
    shape = (
        f"rotate({-node.get('Rotation', 0)}) scale({scale['ScaleX']} {scale['ScaleY']}) "
        f"translate({-anchor_x * width} {-anchor_y * height})"
    )
    opacity = node.get("Alpha", 255) / 255 if is_visible else 0.5
    body = tag("g", {"transform": shape, "opacity": max(opacity, 0.5 * revealing)}, _content(node, revealing))
    place = "translate({X} {Y})".format(**node["Position"])
    return tag("g", {"transform": place}, body + (_marker(node["Name"]) if revealing else ""))


def _content(node, revealing):
    width, height = nodes.size_of(node)
    upright = {"width": width, "height": height, "transform": f"matrix(1 0 0 -1 0 {height})"}
    parts = []
    if fill := node.get("SingleColor") or node.get("FirstColor"):
        parts.append(tag("rect", upright | {"fill": _css(fill), "opacity": node["BackColorAlpha"] / 255}))
    path = (node.get("FileData") or node.get("NormalFileData") or {}).get("Path", "")
    if path.endswith(".png"):
        image = tag("image", upright | {"preserveAspectRatio": "none", "href": raster.data_uri(sources.baked(path))})
        parts.append(tag("g", {"transform": f"matrix(-1 0 0 1 {width} 0)" if node.get("FlipX") else None}, image))
    if text := node.get("LabelText") or node.get("ButtonText"):
        parts.append(_text(node, text, width, height))
    if revealing and width and not path:
        parts.append(tag("rect", upright | {"fill": "none", "stroke": "#08f", "stroke-dasharray": "6 6"}))
    return "".join(parts + [_node(child, revealing) for child in node.get("Children", ())])


def _text(node, text, width, height):
    size, lines = node.get("FontSize", 30), text.split("\n")
    anchor_x, anchor_y = (0.5, 0.5) if width else node["AnchorPoint"].values()
    font = {"font-size": size, "text-anchor": _TEXT_ANCHORS.get(anchor_x, "middle")}
    font["fill"] = _css(node.get("TextColor") or node.get("CColor") or nodes.rgb("white"))
    first = (anchor_y - 1) * len(lines) + 0.8
    spans = [tag("tspan", {"x": 0, "y": (first + row) * size * 1.2}, escape(line)) for row, line in enumerate(lines)]
    return tag("text", font | {"transform": f"matrix(1 0 0 -1 {width / 2} {height / 2})"}, "".join(spans))


def _marker(name):
    label = {"x": 6, "y": -4, "font-size": 17, "transform": "scale(1 -1)"}
    halo = tag("text", label | {"stroke": "#fff", "stroke-width": 4}, escape(name))
    return tag("circle", {"r": 4, "fill": "#06c"}) + halo + tag("text", label | {"fill": "#06c"}, escape(name))


def _css(tint):
    return "rgb({R},{G},{B})".format(**tint)
