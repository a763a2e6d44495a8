"""Sound in memory, and the programs that shape, measure and encode it."""

import operator
import re
import subprocess
import tempfile
from array import array
from dataclasses import dataclass, replace
from pathlib import Path

from bake.errors import BakeError

RATE = 44100

# The one loudness of the pack, in dB below full scale. The peak leaves room for what encoding adds.
LOUDNESS = -17
HIGHEST_PEAK = -2

# Weights the spectrum roughly as the ear does: rumble counts for nothing, brightness for more.
EAR = ("highpass", 60, "treble", 4, 1500)


@dataclass(frozen=True)
class Clip:
    samples: array  # floats, channels interleaved
    channels: int = 1
    rate: int = RATE

    @classmethod
    def synthesised(cls, *effects):
        return cls(array("f", run("sox", "-R", "-r", RATE, "-n", *_raw(1, RATE), "-", *effects).stdout))

    @property
    def seconds(self):
        return len(self.samples) / self.channels / self.rate

    def shaped(self, *effects, channels=None, rate=None):
        """The clip after a chain of sox effects."""
        channels, rate = channels or self.channels, rate or self.rate
        return Clip(array("f", self._sox(*_raw(channels, rate), "-", *effects).stdout), channels, rate)

    def mixed_with(self, other):
        short, long = sorted((self.samples, other.samples), key=len)
        return replace(self, samples=array("f", map(operator.add, short, long)) + long[len(short) :])

    def looped_at(self, seconds):
        """Exactly that long, with what rings on past the end laid over the start, so that the seam cannot be heard."""
        length = round(seconds * self.rate) * self.channels
        loop = replace(self, samples=array("f", bytes(4 * length)))
        for start in range(0, len(self.samples), length):
            loop = loop.mixed_with(replace(self, samples=self.samples[start : start + length]))
        return loop

    def levelled(self, softer=0):
        """With its loudest moment at the pack's loudness, or as near as its peak allows."""
        peak = self._measure("Pk lev dB")
        if peak < -90:
            raise BakeError("the sound is silent")
        headroom = 6  # so that the weighting cannot clip
        loudness = self._measure("RMS Pk dB", "gain", -headroom, "pad", 1, 1, *EAR) + headroom
        return self.shaped("gain", min(LOUDNESS - softer - loudness, HIGHEST_PEAK - peak))

    def mp3(self, kilobits):
        # Only into a real file can lame write the tag that lets a player drop the padding and loop without a gap.
        with tempfile.TemporaryDirectory() as folder:
            wave, mp3 = Path(folder, "clip.wav"), Path(folder, "clip.mp3")
            self._sox("-b", 16, wave)
            run("lame", "--quiet", "--noreplaygain", "-q", 5, "-b", kilobits, "--resample", self.rate / 1000, wave, mp3)
            return mp3.read_bytes()

    def _measure(self, figure, *effects):
        report = self._sox("-n", *effects, "stats", "-w", 0.15).stderr.decode()
        return float(re.search(rf"{figure}\s+(\S+)", report)[1])

    def _sox(self, *arguments):
        return run("sox", "-R", *_raw(self.channels, self.rate), "-", *arguments, feed=self.samples.tobytes())


def run(program, *arguments, feed=b""):
    try:
        result = subprocess.run([program, *map(str, arguments)], input=feed, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{program} is not installed") from None
    if result.returncode != 0:
        raise BakeError(f"{program}: {result.stderr.decode().strip()}")
    return result


def _raw(channels, rate):
    return "-t", "f32", "-c", channels, "-r", rate
