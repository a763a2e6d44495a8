"""The plain SVG that expanding produces, and its rendering."""

from dataclasses import dataclass, field
from xml.sax.saxutils import quoteattr

from bake import raster, sources
from bake.errors import BakeError
from bake.kit import colour
from bake.kit.geometry import Box


@dataclass
class Drawing:
    body: str = ""
    definitions: dict = field(default_factory=dict)
    boxes: list = field(default_factory=list)  # what each shape covers
    has_words: bool = False  # whether any of it differs in Chinese

    @property
    def box(self):
        """The tight bounds, outlines and shadows included. Those of lettering are estimated."""
        return Box.around([corner for box in self.boxes for corner in box.corners])

    @property
    def markup(self):
        """Plain SVG that stands alone. Ids come from content, so the markup of drawings can be joined."""
        definitions = "".join(self.definitions.values())
        return f'<g stroke-linejoin="round" stroke-linecap="round"><defs>{definitions}</defs>{self.body}</g>'

    def define(self, name, attributes, content):
        """Adds a gradient, clip path or the like, and returns the url() that refers to it."""
        key = "d" + sources.digest(f"{name}{attributes}{content}")[:10]
        if key not in self.definitions:
            self.definitions[key] = tag(name, {"id": key} | attributes, content)
        return f"url(#{key})"


def tag(name, attributes, content=""):
    written = "".join(f" {key}={_quoted(value)}" for key, value in attributes.items() if value is not None)
    return f"<{name}{written}>{content}</{name}>" if content else f"<{name}{written}/>"


def group(attributes, content):
    return tag("g", attributes, content) if attributes and content else content


def render(drawing, box, size=None, back=None):
    """The PNG of what a drawing (or plain SVG markup) shows in `box`, stretched to exactly `size` pixels."""
    x, y, width, height = box
    size = size or (round(width), round(height))
    if min(size) < 1:
        raise BakeError("the picture is empty")
    backdrop = ""
    if back:
        backdrop = tag("rect", Box(*box).grown(8)._asdict() | {"fill": colour.parse(back)})
    frame = {"width": size[0], "height": size[1], "viewBox": f"{x} {y} {width} {height}", "preserveAspectRatio": "none"}
    content = backdrop + (drawing if isinstance(drawing, str) else drawing.markup)
    return raster.rasterise(tag("svg", {"xmlns": "http://www.w3.org/2000/svg"} | frame, content))


def _quoted(value):
    return f'"{value:.5g}"' if isinstance(value, float) else quoteattr(str(value))
