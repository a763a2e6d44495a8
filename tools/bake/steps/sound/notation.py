"""Steps and chords as tunes and effects write them; docs/art.md explains the notation."""

import re
from dataclasses import dataclass

from bake.errors import BakeError
from bake.steps.sound.band import DRUMS, Note
from bake.steps.sound.text import look_up

HOLD, REST = "-", "."
VELOCITIES = {"": 88, "!": 108, "?": 62}

SEMITONES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_KINDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
}  # fmt: skip


@dataclass(frozen=True)
class Step:
    start: float  # seconds
    end: float
    word: str
    chord: "Chord" = None
    stress: int = 0  # added to the velocity


@dataclass(frozen=True)
class Chord:
    root: int  # semitones above C
    intervals: tuple

    @classmethod
    def named(cls, name):
        match = re.fullmatch(r"([A-G])([#b]?)(.*)", name)
        if not match or match[3] not in CHORD_KINDS:
            raise BakeError(f"'{name}' is no chord")
        return cls(SEMITONES[match[1].lower()] + ACCIDENTALS[match[2]], CHORD_KINDS[match[3]])

    def voiced(self, lowest):
        """All its notes within one octave, which keeps the hand still from chord to chord."""
        return [lowest + (self.root + interval - lowest) % 12 for interval in self.intervals]

    def tone(self, degree, lowest):
        _, third, fifth = self.intervals[:3]
        degrees = {"1": 0, "3": third, "5": fifth, "8": 12, "10": 12 + third, "12": 12 + fifth}
        return self.voiced(lowest)[0] + look_up(degrees, degree, "chord tone")


def pitch(name):
    """The MIDI number of a note such as "f#5"; c4 is middle C."""
    match = re.fullmatch(r"([a-g])([#b]?)(\d)", name)
    if not match:
        raise BakeError(f"'{name}' is no note")
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def notes(steps, lowest=48, octave=0, hold=0.95):
    """What the steps sound. Chord tones lie from `lowest` up, and a note sounds for `hold` of its time."""
    played, sounding = [], []
    for step in steps:
        if step.word != HOLD:
            sounding = [] if step.word == REST else _strike(step, lowest, octave)
            played += sounding
        for note in sounding:
            note.length = (step.end - note.start) * hold
    return played


def _strike(step, lowest, octave):
    names, mark = re.fullmatch(r"(.*?)([!?]?)", step.word).groups()
    pitches = [number for name in names.split("+") for number in _pitches(name, step.chord, lowest)]
    return [Note(step.start, 0, number + 12 * octave, VELOCITIES[mark] + step.stress) for number in pitches]


def _pitches(name, chord, lowest):
    if name in DRUMS:
        return [DRUMS[name]]
    if chord and name == "*":
        return chord.voiced(lowest)
    if chord and name.isdigit():
        return [chord.tone(name, lowest)]
    return [pitch(name)]
