"""The game's own wardrobe, face and contest tables, read from their sources so that each is stated once."""

import re
from typing import NamedTuple

from bake import sources

CONTEST_COLUMNS = (
    "baobao clothes coat erhuan glasses hair pants shoe shoushi siwa skirt teshu toushi xianglian yaolian".split()
)
_TONES = {"White": 1, "Yellow": 2, "Black": 3}
_THEME_WORDS = {"Live": "everyday"}


class Item(NamedTuple):
    category: str
    number: int
    theme: str
    art: int  # the number in the names of its pictures, or of its skin

    @property
    def label(self):
        return f"{self.category} {self.number} ({self.theme})"


def _rows(table, pattern):
    return re.findall(pattern, sources.text(f"../src/content/tables/{table}.cpp"))


@sources.cached
def items():
    """{(category, number): Item}, without the rows that stand for nothing worn."""
    found = {}
    for category, number, theme, art in _rows("Clothes", r'\{"(\w+)_icon(\d+)",\s*\{.*\},\s*(\w+),\s*(\d+),'):
        number, art = int(number), int(art)
        if number:
            art = art if art or category == "hair" else number
            found[category, number] = Item(category, number, _THEME_WORDS.get(theme, theme.lower()), art)
    return found


def items_of(category):
    return [item for item in items().values() if item.category == category]


def categories():
    return list(dict.fromkeys(category for category, _ in items()))


@sources.cached
def default_hair():
    """{face key such as "w01": hair item}."""
    return {key: int(hair) for key, hair in _rows("Feature", r'\{"(\w+)",(?:\s*\d+,){4}\s*(\d+)\}')}


@sources.cached
def contest_outfits():
    """{key: {category: item number, "skin": tone}}."""
    return {
        key: dict(zip(CONTEST_COLUMNS, map(int, numbers.split(",")))) | {"skin": _TONES[tone]}
        for key, numbers, tone in _rows("Rank", r'\{"(\w+)",\s*\{([\d,\s]+)\},\s*(\w+)\}')
    }
