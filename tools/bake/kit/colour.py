"""Colours, and the lights, shades and outline tints that the whole game derives from them."""

import colorsys
import re
from typing import NamedTuple

from bake import sources
from bake.errors import BakeError
from bake.kit import library

_SYNTAX = re.compile(r"(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3}|[a-z]+)((?:[-+!]|/\d+)*)")
_YELLOW, _VIOLET = 62 / 360, 275 / 360


class Colour(NamedTuple):
    red: float
    green: float
    blue: float
    alpha: float = 1.0

    def __str__(self):
        red, green, blue = (round(channel * 255) for channel in self[:3])
        return f"#{red:02x}{green:02x}{blue:02x}" if self.alpha >= 1 else f"rgba({red},{green},{blue},{self.alpha:.3g})"

    def mixed(self, other, amount):
        return Colour(*(own + (theirs - own) * amount for own, theirs in zip(self[:3], other)), self.alpha)

    def faded(self, alpha):
        return self._replace(alpha=self.alpha * alpha)

    def lighter(self, amount=0.35):
        return self.mixed(WHITE, amount)

    def darker(self, amount=1.0):
        """Shade grows richer and leans towards violet, so yellow goes amber, not olive, and white goes lilac."""
        hue, saturation, value = colorsys.rgb_to_hsv(*self[:3])
        to_violet = (_VIOLET - hue) % 1 if _YELLOW < hue < _VIOLET else -((hue - _VIOLET) % 1)
        hue += max(-0.022, min(0.022, to_violet)) * min(amount, 1.7)
        richer = saturation + (1 - saturation) * min(0.17, saturation * 0.9) * min(amount, 2.2)
        shade = Colour(*colorsys.hsv_to_rgb(hue % 1, richer, value * (1 - 0.1 * amount)), self.alpha)
        return shade.mixed(_LILAC, max(0, 1 - saturation * 5) * value * 0.16 * min(amount, 2))

    def ink(self):
        """The outline tint."""
        return self.darker(2.2).mixed(_PLUM, 0.3)


WHITE = Colour(1, 1, 1)
_LILAC = Colour(0.72, 0.6, 0.9)
_PLUM = Colour(0.23, 0.07, 0.2)


def parse(text):
    """A palette name or #hex, then any of + (lighter), - (darker), ! (outline tint) and /percent (opacity)."""
    match = _SYNTAX.fullmatch(text)
    base = match and (match[1] if match[1].startswith("#") else _palette().get(match[1]))
    if not base:
        raise BakeError(f'no colour "{text}"')
    digits = base[1:] if len(base) == 7 else "".join(digit * 2 for digit in base[1:])
    colour = Colour(*(channel / 255 for channel in bytes.fromhex(digits)))
    for change in re.findall(r"[-+!]|\d+", match[2]):
        method = {"+": colour.lighter, "-": colour.darker, "!": colour.ink}.get(change)
        colour = method() if method else colour.faded(int(change) / 100)
    return colour


def blend(text):
    """The colours of "top~middle~bottom", or the one of a plain colour."""
    return [parse(part) for part in text.split("~")]


@sources.cached
def _palette():
    return {name: swatch.get("fill") for name, swatch in library.load(library.PALETTE).pieces.items()}
