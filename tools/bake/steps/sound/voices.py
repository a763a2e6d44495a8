"""Spoken lines: flite reads the text, and each speaker gets her own pitch, size and pace."""

import re
import tempfile
from array import array
from dataclasses import dataclass
from fnmatch import fnmatchcase
from pathlib import Path

from bake.errors import BakeError
from bake.steps.sound import text
from bake.steps.sound.clip import Clip, run

RATE = 22050
KILOBITS = 56
BREATH_SECONDS = 0.22

# Takes the boom and the buzz out of the synthetic voice.
POLISH = ("highpass", 130, "equalizer", 3200, "1q", 3)
TRIM_SILENCE = ("silence", 1, 0.005, "-48d", "fade", 0.008, "reverse") * 2


@dataclass(frozen=True)
class Speaker:
    pitch: float  # Hz
    swing: float  # how far the pitch moves, in Hz
    youth: float  # above 1 the voice comes from a smaller throat
    pace: float


class Cast:
    """Who speaks which line, and the lines that the game speaks without showing them."""

    def __init__(self, source):
        written = text.sections(source)
        speakers, lines, spellings = (text.look_up(written, name, "heading") for name in ("speakers", "lines", "say"))
        self.speakers = [(pattern, Speaker(*map(float, line[:4]))) for line in speakers for pattern in line[4:]]
        self.unwritten_lines = {key: (" ".join(words), float(seconds)) for key, seconds, *words in lines}
        self.spellings = {word: " ".join(sounds) for word, *sounds in spellings}

    def speaker_of(self, key):
        for pattern, speaker in self.speakers:
            if fnmatchcase(key, pattern):
                return speaker
        raise BakeError(f"nobody speaks {key}")

    def respell(self, line):
        return re.sub(r"[\w']+", lambda word: self.spellings.get(word[0], word[0]), " ".join(line.split()))


def bake(file, line, seconds, speaker):
    samples = array("f")
    for sentence in re.split(r"(?<=[.!?]) ", line):
        samples += _speak(sentence, speaker).shaped("pad", BREATH_SECONDS if samples else 0.02).samples
    voice = Clip(samples, rate=RATE)
    if voice.seconds > seconds:
        raise BakeError(f'"{line}" takes {voice.seconds:.1f} s to say, but has only {seconds:g} s')
    return {file: voice.levelled().mp3(KILOBITS)}


def _speak(sentence, speaker):
    """flite says everything in one tone, so an exclamation or a question is lifted by hand."""
    lift, liveliness = {"!": (1.06, 1.25), "?": (1.04, 1.1)}.get(sentence[-1], (1, 1))
    # Playing the recording faster makes the speaker smaller; flite speaks that much lower and slower to make up for it.
    features = {
        "int_f0_target_mean": speaker.pitch * lift / speaker.youth,
        "int_f0_target_stddev": speaker.swing * liveliness / speaker.youth,
        "duration_stretch": speaker.youth / speaker.pace,
    }
    settings = [word for name, value in features.items() for word in ("--setf", f"{name}={value}")]
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "sentence.wav")
        run("flite", "-voice", "slt", *settings, "-t", sentence, "-o", wave)
        effects = ("gain", -6, "speed", speaker.youth, "rate", RATE, *POLISH, *TRIM_SILENCE)
        return Clip(array("f", run("sox", "-R", wave, "-t", "f32", "-", *effects).stdout), rate=RATE)
