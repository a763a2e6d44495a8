"""One line of a layout becomes one node object of the document."""

import re

from bake import sources
from bake.errors import BakeError, blame
from bake.kit import colour, values

DESIGN_SIZE = (768, 1363)
SCRIPT_FONT = "fonts/Monotype Corsiva.TTF"

_TERM = re.compile(rf"({values.NUMBER})(%?)")
_ADDITIVE = {"Src": 1, "Dst": 1}
_ALIGNMENTS = {"left": None, "centre": "HT_Center", "right": "HT_Right"}
_VERTICAL_ALIGNMENTS = {"top": None, "centre": "VT_Center", "bottom": "VT_Bottom"}


class Statement:
    """The words and options of a line, taken one by one so that whatever is left over can be reported."""

    def __init__(self, line, parent_size):
        self.words, self.options = line.split()
        self.parent_size = parent_size

    def word(self, what):
        if not self.words:
            raise BakeError(f"{what} is missing")
        return self.words.pop(0)

    def flag(self, name):
        given = name in self.words
        self.words = [word for word in self.words if word != name]
        return given

    def option(self, name, default=None):
        return self.options.pop(name, default)

    def choice(self, name, choices, default):
        value = self.option(name, default)
        if value not in choices:
            raise BakeError(f"{name} is one of {', '.join(choices)}")
        return choices[value]

    def pair(self, name, default=None):
        text = self.option(name)
        return default if text is None else pair(text, self.parent_size)

    def finish(self):
        if self.words or self.options:
            raise BakeError(f"cannot make sense of {' '.join([*self.words, *self.options])}")


def pair(text, whole=(0, 0)):
    """From "x,y" or one value for both. Each is a sum of numbers and percentages of `whole`: 50%+20."""
    parts = text.split(",")
    if len(parts) > 2 or not all(part and not _TERM.sub("", part) for part in parts):
        raise BakeError(f'"{text}" is not a pair of numbers')
    return tuple(
        round(sum(float(number) * (side / 100 if percent else 1) for number, percent in _TERM.findall(part)), 2)
        for part, side in zip((parts[0], parts[-1]), whole)
    )


def point(xy):
    return {"X": xy[0], "Y": xy[1]}


def rgb(text):
    return dict(zip("RGB", (round(channel * 255) for channel in colour.parse(text))))


def file(path):
    return {"Type": "Normal", "Path": path}


def picture(path):
    sources.picture_size(path)
    return file(path)


def size_of(node):
    return node["Size"]["X"], node["Size"]["Y"]


def walk(node):
    yield node
    for child in node.get("Children", ()):
        yield from walk(child)


def is_animation(line):
    return line.text.startswith("animation ")


def root(line):
    with blame(line.place):
        statement = Statement(line, DESIGN_SIZE)
        del statement.words[:2]
        node = {"ctype": "LayerObjectData", "Name": "Layer"} | _layer(statement, DESIGN_SIZE)
        statement.finish()
    return node | _children([child for child in line.children if not is_animation(child)], node)


def _children(lines, parent):
    return {"Children": [_node(line, size_of(parent)) for line in lines]} if lines else {}


def _node(line, parent_size):
    with blame(line.place):
        statement = Statement(line, parent_size)
        kind = statement.word("the kind of node")
        if kind not in _KINDS:
            raise BakeError(f'"{kind}" is not one of {", ".join(_KINDS)}')
        ctype, read, is_centred = _KINDS[kind]
        node = {"ctype": ctype, "Name": statement.word("the name"), "Size": point((0, 0))} | read(statement)
        node |= _common(statement, is_centred)
        statement.finish()
    return node | _children(line.children, node)


def _common(statement, is_centred):
    middle = tuple(side / 2 for side in statement.parent_size)
    anchor = statement.pair("anchor", (0.5, 0.5) if is_centred else (0, 0))
    keys = {
        "AnchorPoint": dict(zip(("ScaleX", "ScaleY"), anchor)),
        "Position": point(statement.pair("at", middle if is_centred or anchor == (0.5, 0.5) else (0, 0))),
    }
    if scale := statement.pair("scale"):
        keys["Scale"] = dict(zip(("ScaleX", "ScaleY"), scale))
    if degrees := statement.option("rotation"):
        keys |= dict.fromkeys(("Rotation", "RotationSkewX", "RotationSkewY"), float(degrees))
    if tint := statement.option("colour"):
        keys["CColor"] = rgb(tint)
    if opacity := statement.option("opacity"):
        keys["Alpha"] = round(float(opacity) * 255)
    if tag := statement.option("tag"):
        keys["Tag"] = int(tag)
    if data := statement.option("data"):
        keys["UserData"] = data
    if statement.flag("hidden"):
        keys["VisibleForFrame"] = False
    if statement.flag("touch"):
        keys["CallBackName"] = "touch"
    return keys


def _layer(statement, usual_size=None):
    keys = {"ClipAble": statement.flag("clip")}
    if path := statement.option("picture"):
        keys |= {"FileData": picture(path)} | _slices(statement, path)
        usual_size = usual_size or sources.picture_size(path)
    if fill := statement.option("fill"):
        top, bottom = fill.split("~")[0], fill.split("~")[-1]
        keys["BackColorAlpha"] = round(colour.parse(top).alpha * 255)
        if "~" in fill:
            keys |= {"ComboBoxIndex": 2, "FirstColor": rgb(top), "EndColor": rgb(bottom)}
            keys["ColorVector"] = {"ScaleX": 0, "ScaleY": -1}
        else:
            keys |= {"ComboBoxIndex": 1, "SingleColor": rgb(top)}
    return keys | {"Size": point(statement.pair("size", usual_size or statement.parent_size))}


def _slices(statement, path):
    """slice=x,y keeps that much of each side of the picture unstretched."""
    if not (border := statement.pair("slice")):
        return {}
    width, height = (side - 2 * edge for side, edge in zip(sources.picture_size(path), border))
    origin = {"Scale9OriginX": border[0], "Scale9OriginY": border[1]}
    return {"Scale9Enable": True, "Scale9Width": width, "Scale9Height": height} | origin


def _sprite(statement):
    path = statement.word("the picture")
    keys = {"FileData": picture(path), "Size": point(sources.picture_size(path))}
    keys |= {key: True for flag, key in (("flip-x", "FlipX"), ("flip-y", "FlipY")) if statement.flag(flag)}
    return keys | ({"BlendFunc": _ADDITIVE} if statement.flag("add") else {})


def _image(statement):
    keys = _sprite(statement)
    return keys | _slices(statement, keys["FileData"]["Path"]) | {"Size": point(statement.pair("size", size_of(keys)))}


def _button(statement):
    keys = _image(statement)
    keys["NormalFileData"] = keys.pop("FileData")
    for option, key in (("pressed", "PressedFileData"), ("disabled", "DisabledFileData")):
        if path := statement.option(option):
            keys[key] = picture(path)
    if title := statement.option("title"):
        keys |= {"ButtonText": title, "TextColor": rgb(statement.option("title-colour", "white"))} | _font(statement)
    return keys | {"DisplayState": not statement.flag("off")}


def _font(statement):
    face = statement.option("face")
    keys = {"FontSize": int(statement.option("font", 30))}
    return keys | ({"FontResource": file(SCRIPT_FONT if face == "script" else face)} if face else {})


def _text(statement):
    keys = {"LabelText": statement.word("the text")} | _font(statement)
    if size := statement.pair("size"):
        keys |= {"IsCustomSize": True, "Size": point(size)}
    if alignment := statement.choice("align", _ALIGNMENTS, "centre"):
        keys["HorizontalAlignmentType"] = alignment
    if alignment := statement.choice("valign", _VERTICAL_ALIGNMENTS, "centre"):
        keys["VerticalAlignmentType"] = alignment
    if outline := statement.option("outline"):
        if "FontResource" not in keys:
            raise BakeError("only text with a face can have an outline")
        tint, width = values.padded(outline.split(","), "", 2)
        keys |= {"OutlineEnabled": True, "OutlineColor": rgb(tint), "OutlineSize": int(width)}
    if shadow := statement.option("shadow"):
        tint, x, y = values.padded(shadow.split(","), "", 2, -2)
        keys |= {"ShadowEnabled": True, "ShadowColor": rgb(tint), "ShadowOffsetX": int(x), "ShadowOffsetY": int(y)}
    return keys


def _bitmap_text(statement):
    return {"LabelBMFontFile_CNB": file(statement.word("the font")), "LabelText": statement.word("the text")}


def _skeleton(statement):
    keys = {"JsonFile": file(statement.word("the skeleton").removesuffix(".json") + ".json")}
    keys |= {"Skin": statement.option("skin", ""), "Animation": statement.option("play", "")}
    return keys | {"AutoPlay": bool(keys["Animation"]), "Loop": not statement.flag("once")}


def _particles(statement):
    return _from_file(statement) | ({"BlendFunc": _ADDITIVE} if statement.flag("add") else {})


def _from_file(statement):
    return {"FileData": file(statement.word("the file"))}


def _scrolling(key):
    def read(statement):
        direction = "Vertical" if statement.flag("vertical") else "Horizontal"
        return _layer(statement) | {key: direction}

    return read


# Kind: its "ctype", the reader of its own options, and whether it is anchored at its middle.
_KINDS = {
    "layer": ("PanelObjectData", _layer, False),
    "node": ("SingleNodeObjectData", lambda statement: {}, False),
    "sprite": ("SpriteObjectData", _sprite, True),
    "image": ("ImageViewObjectData", _image, True),
    "button": ("ButtonObjectData", _button, True),
    "text": ("TextObjectData", _text, True),
    "bitmap-text": ("TextBMFontObjectData", _bitmap_text, True),
    "skeleton": ("QVSpineObjectData", _skeleton, False),
    "particles": ("ParticleObjectData", _particles, False),
    "scroll": ("ScrollViewObjectData", _scrolling("ScrollDirectionType"), False),
    "list": ("ListViewObjectData", _scrolling("DirectionType"), False),
    "pages": ("PageViewObjectData", _scrolling("DirectionType"), False),
    "nested": ("ProjectNodeObjectData", _from_file, False),
    "map": ("GameMapObjectData", _from_file, False),
}
