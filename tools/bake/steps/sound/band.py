"""Plays notes on General MIDI instruments, through fluidsynth."""

import struct
import tempfile
from array import array
from dataclasses import dataclass, field
from pathlib import Path

from bake.errors import BakeError
from bake.steps.sound.clip import RATE, Clip, run
from bake.steps.sound.text import look_up

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")

PROGRAMS = {
    "piano": 0, "electric-piano": 4, "celesta": 8, "glockenspiel": 9, "music-box": 10, "vibraphone": 11,
    "marimba": 12, "xylophone": 13, "bells": 14, "nylon-guitar": 24, "jazz-guitar": 26, "clean-guitar": 27,
    "double-bass": 32, "electric-bass": 33, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48,
    "slow-strings": 49, "trumpet": 56, "tuba": 58, "horn": 60, "brass": 61, "saxophone": 65, "oboe": 68,
    "bassoon": 70, "clarinet": 71, "flute": 73, "kalimba": 108, "steel-drum": 114, "woodblock": 115,
}  # fmt: skip

# What the instrument "drums" plays in place of notes.
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "open": 46, "crash": 49, "ride": 51, "tamb": 54,
    "bongo": 60, "conga": 63, "shake": 70, "tick": 76, "tock": 77, "ting": 81,
}  # fmt: skip

SYNTH = {
    "gain": 0.3,
    "chorus.active": 0,
    "reverb.room-size": 0.55,
    "reverb.damp": 0.4,
    "reverb.level": 0.7,
    "dynamic-sample-loading": 1,  # halves the time that a short effect takes
}

DRUM_CHANNEL = 9
TICKS_A_SECOND = 1000
RING_SECONDS = 3


@dataclass
class Note:
    start: float  # seconds
    length: float
    pitch: int
    velocity: int


@dataclass
class Player:
    instrument: str
    volume: int = 100
    pan: int = 0  # -63 is left, 63 right
    reverb: int = 50
    notes: list = field(default_factory=list)


def play(players):
    """A stereo clip that goes on until the last note has rung out."""
    if not SOUND_FONT.is_file():
        raise BakeError(f"{SOUND_FONT} is not installed")
    with tempfile.TemporaryDirectory() as folder:
        song, raw = Path(folder, "song.mid"), Path(folder, "song.raw")
        song.write_bytes(_midi(players))
        settings = [word for name, value in SYNTH.items() for word in ("-o", f"synth.{name}={value}")]
        output = ("-r", RATE, "-T", "raw", "-O", "float", "-F", raw)
        run("fluidsynth", "-niq", "-f", "/dev/null", *settings, *output, SOUND_FONT, song)  # no user's own settings
        return Clip(array("f", raw.read_bytes()), channels=2)


def _midi(players):
    melodic_channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    events = []
    for player in players:
        events += _events(player, DRUM_CHANNEL if player.instrument == "drums" else next(melodic_channels))
    # The sort is stable, and a note that ends must make way for one that begins on the same tick.
    events.sort(key=lambda event: (event[0], event[1][0] >> 4 == 0x9))
    events.append((events[-1][0] + RING_SECONDS * TICKS_A_SECOND, b"\xff\x2f\x00"))

    track, now = bytearray(), 0
    for tick, message in events:
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    ticks_a_beat = TICKS_A_SECOND // 2  # a file that names no tempo has two beats a second
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, ticks_a_beat) + b"MTrk" + struct.pack(">I", len(track)) + track


def _events(player, channel):
    program = 0 if channel == DRUM_CHANNEL else look_up(PROGRAMS, player.instrument, "instrument")
    yield 0, (0xC0 | channel, program)
    for controller, value in ((7, player.volume), (10, 64 + player.pan), (91, player.reverb)):
        yield 0, (0xB0 | channel, controller, value)
    for note in player.notes:
        yield round(note.start * TICKS_A_SECOND), (0x90 | channel, note.pitch, note.velocity)
        yield round((note.start + note.length) * TICKS_A_SECOND), (0x80 | channel, note.pitch, 0)


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))
