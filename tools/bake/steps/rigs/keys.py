"""The short form of a part's keys: "move 0:0,0 .4:30,-80:out; alpha ~20 {1-t}"."""

import re

from bake.errors import BakeError
from bake.kit import values

# How many numbers a value of each property may have.
_COUNTS = {"move": (2,), "turn": (1,), "scale": (1, 2), "alpha": (1,), "frame": (1,)}


def parse(text, duration, variables):
    """{property: [(time, numbers) or (time, numbers, curve)]}, in the drawing's own directions."""
    timelines = {}
    for entry in filter(str.strip, text.split(";")):
        prop, *rest = entry.split(None, 1)
        if prop not in _COUNTS or not rest:
            raise BakeError(f'"{entry.strip()}" must be one of {", ".join(_COUNTS)} and its keys')
        if formula := re.match(r"~(\d+)\s+(.+)", rest[0], re.DOTALL):
            keys = _sampled(formula[2], max(1, int(formula[1])), duration, variables)
        else:
            keys = [_key(word) for word in values.substitute(rest[0], variables).split()]
        if any(len(numbers) not in _COUNTS[prop] for _, numbers, *_ in keys):
            raise BakeError(f'a value of "{entry.strip()}" has too many or too few numbers')
        timelines[prop] = keys
    return timelines


def _key(word):
    time, *rest = word.split(":")
    if len(rest) not in (1, 2):
        raise BakeError(f'"{word}" is neither time:value nor time:value:curve')
    return (float(time), values.numbers(rest[0]), *rest[1:])


def _sampled(formula, steps, duration, variables):
    moments = (step / steps for step in range(steps + 1))
    return [(t * duration, values.numbers(values.substitute(formula, variables | {"t": t})), "linear") for t in moments]
