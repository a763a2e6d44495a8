"""The `animation` blocks of a layout, laid one after another on the document's one frame axis."""

from bake.errors import BakeError, blame
from bake.steps.layouts import nodes

FRAMES_PER_SECOND = 60

_CURVES = ("sine", "quad", "cubic", "quart", "quint", "expo", "circ", "elastic", "back", "bounce")
_EASINGS = ["linear"] + [curve + way for curve in _CURVES for way in ("In", "Out", "InOut")]


def _offset(text, node):
    x, y = nodes.pair(text)
    return nodes.point((node["Position"]["X"] + x, node["Position"]["Y"] + y))


def _pair(text, _node):
    return nodes.point(nodes.pair(text))


def _inner(text, _node):
    name, _, once = text.partition(",")
    return {"InnerActionType": "NoLoopAction" if once else "LoopAction", "CurrentAniamtionName": name}


# Word: the document's property, and the reader of one key's value.
_PROPERTIES = {
    "position": ("Position", _pair),
    "offset": ("Position", _offset),
    "scale": ("Scale", _pair),
    "rotation": ("RotationSkew", _pair),
    "anchor": ("AnchorPoint", _pair),
    "opacity": ("Alpha", lambda text, _: {"Value": round(float(text) * 255)}),
    "colour": ("CColor", lambda text, _: {"Color": nodes.rgb(text)}),
    "visible": ("VisibleForFrame", lambda text, _: {"Value": text not in ("0", "no")}),
    "picture": ("FileData", lambda text, _: {"TextureFile": nodes.picture(text)}),
    "z": ("ZOrder", lambda text, _: {"Value": int(text)}),
    "event": ("FrameEvent", lambda text, _: {"Value": text}),
    "play": ("ActionValue", _inner),
}


def build(animations, root):
    """The "Animation" and "AnimationList" of a document. Animated nodes get their action tags here."""
    tracks, ranges, start = {}, [], 0
    for animation in animations:
        end = start + 1
        for line in animation.children:
            with blame(line.place):
                end = max(end, _add_keys(line.text.split(), root, tracks, start))
        ranges.append({"Name": animation.text.split()[1], "StartIndex": start, "EndIndex": end})
        start = end + 1
    if not ranges:
        return {}
    timelines = [{"ActionTag": tag, "Property": name, "Frames": frames} for (tag, name), frames in tracks.items()]
    return {"Animation": {"Duration": start - 1, "Speed": 1, "Timelines": timelines}, "AnimationList": ranges}


def _add_keys(words, root, tracks, start):
    """Adds "node property time=value [easing] ..." to its track, and returns its last frame."""
    if len(words) < 3 or words[1] not in _PROPERTIES:
        raise BakeError(f'expected a node, one of {", ".join(_PROPERTIES)}, and keys')
    node = _tagged(root, words[0])
    name, read = _PROPERTIES[words[1]]
    keys = _keys(words[2:], lambda text: read(text, node), start)
    rest = _at_rest(node).get(name)
    opening = [rest | {"FrameIndex": 0, "Tween": False}] if rest and start else []
    track = tracks.setdefault((node["ActionTag"], name), opening)
    if rest and keys[0]["FrameIndex"] > start:
        keys.insert(0, keys[0] | {"FrameIndex": start, "Tween": False})
    track += keys
    if any(a["FrameIndex"] >= b["FrameIndex"] for a, b in zip(track, track[1:])):
        raise BakeError("keys must come in order, at least a frame apart")
    return keys[-1]["FrameIndex"]


def _tagged(root, name):
    """The first node of that name below the root, with its place in the document as its action tag."""
    for tag, node in enumerate(nodes.walk(root)):
        if tag and node["Name"] == name:
            node["ActionTag"] = tag
            return node
    raise BakeError(f'no node "{name}"')


def _keys(words, read, start):
    keys = []
    for word in words:
        seconds, equals, value = word.partition("=")
        if equals:
            keys.append({"FrameIndex": start + round(float(seconds) * FRAMES_PER_SECOND)} | read(value))
        elif keys and word == "hold":
            keys[-1]["Tween"] = False
        elif keys and word in _EASINGS:
            keys[-1]["EasingData"] = {"Type": _EASINGS.index(word)}
        else:
            raise BakeError(f'"{word}" is neither a key nor an easing')
    keys[-1]["Tween"] = False  # or it would drift towards the next animation
    return keys


def _at_rest(node):
    """The key that leaves the node as the layout placed it, for each property that has a resting state."""
    scale = node.get("Scale", {"ScaleX": 1, "ScaleY": 1})
    rest = {
        "Position": node["Position"],
        "Scale": nodes.point(list(scale.values())),
        "RotationSkew": nodes.point([node.get("Rotation", 0)] * 2),
        "AnchorPoint": nodes.point(list(node["AnchorPoint"].values())),
        "Alpha": {"Value": node.get("Alpha", 255)},
        "CColor": {"Color": node.get("CColor", nodes.rgb("white"))},
        "VisibleForFrame": {"Value": node.get("VisibleForFrame", True)},
    }
    return rest | ({"FileData": {"TextureFile": node["FileData"]}} if node["ctype"] == "SpriteObjectData" else {})
