"""An effect's recipe: layers of played notes and synthesised noises, mixed and cut to length."""

import functools
from dataclasses import dataclass

from bake.errors import BakeError, blame
from bake.steps.sound import band, notation, text
from bake.steps.sound.clip import Clip

KILOBITS = 96
LAYER_PEAK = -14  # dB, so that several layers can be added without clipping


@dataclass(frozen=True)
class Recipe:
    seconds: float
    layers: tuple
    loops: bool
    softer: float  # dB


def read(source):
    """{file name: Recipe}"""
    recipes = {}
    for heading, layers in text.sections(source).items():
        if not heading:
            continue
        with blame(f"[{heading}]"):
            name, seconds, *words = heading.split()
            options = dict(word.partition("=")[::2] for word in words)
            if not layers or options.keys() - {"loop", "softer"}:
                raise BakeError("an effect has a length, perhaps 'loop' and 'softer=', and at least one layer")
            recipes[name] = Recipe(float(seconds), tuple(layers), "loop" in options, float(options.get("softer", 0)))
    return recipes


def bake(file, recipe):
    with blame(file):
        mix = functools.reduce(Clip.mixed_with, map(_layer, recipe.layers))
        if recipe.loops:
            mix = mix.looped_at(recipe.seconds)
        else:
            seconds = min(recipe.seconds, mix.seconds)
            mix = mix.shaped("fade", "h", 0.002, seconds, seconds * 0.35)
        return {file: mix.levelled(recipe.softer).mp3(KILOBITS)}


def _layer(line):
    start, gain, source, *words = line
    clip = Clip.synthesised("synth", *words) if source == "synth" else _played(source, *words)
    return clip.shaped("highpass", 50, "norm", LAYER_PEAK + float(gain), "pad", float(start))


def _played(instrument, step_seconds=0, *words):
    if not words:
        raise BakeError(f"{instrument} needs the length of a step and something to play")
    step = float(step_seconds)
    steps = [notation.Step(index * step, (index + 1) * step, word) for index, word in enumerate(words)]
    # Struck and plucked notes sound best left to ring into each other, as they would on the real thing.
    ringing = instrument in ("celesta", "glockenspiel", "harp", "music-box", "vibraphone", "bells")
    player = band.Player(instrument, reverb=35, notes=notation.notes(steps, hold=4 if ringing else 0.95))
    return band.play([player]).shaped(channels=1)
