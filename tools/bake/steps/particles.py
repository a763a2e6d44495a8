"""Particle descriptions: the recipes in art/**/*.particles become emitter dictionaries."""

import plistlib
import posixpath

from bake import indented, sources
from bake.errors import BakeError, blame
from bake.jobs import Job
from bake.kit import colour, values

PHASE = 1

_GL_ONE, _GL_ONE_MINUS_SRC_ALPHA = 1, 771
_BURST_SECONDS = 0.08
_CHANNELS = ("Red", "Green", "Blue", "Alpha")
_FOLLOW = {"world": 0, "parent": 1, "emitter": 2}

# Option: the keys of (value, variance), for its start and, where it has one, its finish.
_RANGES = {
    "life": [("particleLifespan", "particleLifespanVariance")],
    "angle": [("angle", "angleVariance")],
    "speed": [("speed", "speedVariance")],
    "push": [("radialAcceleration", "radialAccelVariance")],
    "swirl": [("tangentialAcceleration", "tangentialAccelVariance")],
    "orbit": [("rotatePerSecond", "rotatePerSecondVariance")],
    "size": [("startParticleSize", "startParticleSizeVariance"), ("finishParticleSize", "finishParticleSizeVariance")],
    "spin": [("rotationStart", "rotationStartVariance"), ("rotationEnd", "rotationEndVariance")],
    "radius": [("maxRadius", "maxRadiusVariance"), ("minRadius", "minRadiusVariance")],
}
_PAIRS = {"area": ("sourcePositionVariancex", "sourcePositionVariancey"), "gravity": ("gravityx", "gravityy")}
_DEFAULTS = {
    "count": "20",
    "time": "burst",
    "life": "1",
    "angle": "90~180",
    "size": "32",
    "colour": "white>white/0",
    "vary": "0",
    "fade-in": "0",
    "blend": "cover",
    "follow": "parent",
}


def jobs():
    for path, index, name in indented.headings("**/*.particles", "effect"):
        yield Job(name, path, bake_effect, (name, path, index))


def bake_effect(name, path, index):
    line = indented.load(path)[index]
    options = dict(_DEFAULTS)
    with blame(line.place):
        for part in (line, *line.children):
            options |= part.split()[1]
        return {name: plistlib.dumps(_emitter(options, posixpath.dirname(name)))}


def _emitter(options, folder):
    if unknown := options.keys() - {"picture", *_DEFAULTS, *_RANGES, *_PAIRS}:
        raise BakeError(f"a particle effect has no {', '.join(sorted(unknown))}")
    if options["blend"] not in ("cover", "add") or options["follow"] not in _FOLLOW:
        raise BakeError(f"blend is cover or add, and follow one of {', '.join(_FOLLOW)}")
    picture = options.get("picture", "")
    if not sources.is_baked(posixpath.join(folder, picture)) and not sources.is_baked(picture):
        raise BakeError(f'the pack has no picture "{picture}"')
    keys = {
        "textureFileName": picture,
        "maxParticles": int(options["count"]),
        "emitterType": int("radius" in options),
        "positionType": _FOLLOW[options["follow"]],
        "fadeInTime": float(options["fade-in"]),
        "blendFuncSource": _GL_ONE,
        "blendFuncDestination": _GL_ONE if options["blend"] == "add" else _GL_ONE_MINUS_SRC_ALPHA,
    }
    return keys | _timing(options) | _motion(options) | _tints(options)


def _timing(options):
    if options["time"] == "burst":
        return {"duration": _BURST_SECONDS, "emissionRate": int(options["count"]) / _BURST_SECONDS * 1.5}
    if options["time"] == "forever":
        return {"duration": -1}
    # An emitter that stops before its first particles die must hurry to use them all.
    seconds, life = float(options["time"]), values.numbers(options["life"])[0]
    return {"duration": seconds, "emissionRate": int(options["count"]) / min(seconds, life)}


def _motion(options):
    keys = {}
    for option in options.keys() & _RANGES.keys():
        stages = options[option].split(">")
        for names, stage in zip(_RANGES[option], (stages[0], stages[-1])):
            keys |= zip(names, values.padded([float(number) for number in stage.split("~")], 0.0, 0.0))
    for option in options.keys() & _PAIRS.keys():
        keys |= zip(_PAIRS[option], values.padded(values.numbers(options[option]), 0.0, 0.0))
    return keys


def _tints(options):
    stages = options["colour"].split(">")
    variances = values.numbers(options["vary"])
    keys = {}
    for prefix, stage in (("start", stages[0]), ("finish", stages[-1])):
        keys |= {f"{prefix}Color{name}": round(level, 3) for name, level in zip(_CHANNELS, colour.parse(stage))}
        keys |= {f"{prefix}ColorVariance{name}": level for name, level in zip(_CHANNELS[:3], variances * 3)}
    return keys
