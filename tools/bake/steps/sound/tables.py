"""Reads the game's own tables, so that no file name and no spoken word is written down twice."""

import json
import re

from bake import sources

FOLDER = sources.TOOLS.parent / "src" / "content" / "tables"

# A remark stays until the player moves on, but should be over well before the result's music is.
REMARK_SECONDS = 5

STRING = r'"(?:[^"\\]|\\.)*"'


def sound_files():
    """{sound key: [its files]}"""
    rows = re.findall(rf"\b(?:effect|looped|voice)\(({STRING}),((?:\s*{STRING})+)", _source("SoundTemplate"))
    return {json.loads(key): "".join(_strings(files)).split(":") for key, files in rows}


def spoken_lines():
    """{sound key: (its English text, the seconds that the text stays on screen)}"""
    return dict([*_talk(), *_remarks(), *_contest(), *_story()])


def _talk():
    for key, seconds, text in re.findall(rf'\{{"(Ptalk:\w+)",\s*(\d+),\s*\{{({STRING})', _source("PTalk")):
        yield key, (json.loads(text), float(seconds))


def _remarks():
    for stars, row in _rows("DressRemark", r"star(\d)").items():
        for position, text in enumerate(_english(row), 1):
            yield f"P002:remark{stars}0{position}", (text, REMARK_SECONDS)


def _contest():
    rows = _rows("RankRemark", r"(\w+)_remark")
    for position, text in enumerate(_english(rows["before3"]) + _english(rows["end3"]), 1):
        yield f"P003:match{position:03}", (text.replace("[icon]", ""), REMARK_SECONDS)


def _story():
    for row in _rows("Welcome", r"welcome_(\d)").values():
        *_, delays, duration = _strings(row)
        times = [duration, *delays.split("#")]
        for key, text, seconds in zip(re.findall(r"welcome:\w+", row), _english(row), times):
            yield key, (text, float(seconds))


def _source(table):
    return sources.text(FOLDER / f"{table}.cpp")


def _rows(table, key_pattern):
    """{what the pattern's group takes from a row's key: the source of the rest of that row}"""
    body = _source(table).partition("// clang-format on")[0]
    _, *parts = re.split(rf'\{{"{key_pattern}",', body)
    return dict(zip(parts[::2], parts[1::2]))


def _strings(source):
    return [json.loads(string) for string in re.findall(STRING, source)]


def _english(source):
    """The first of each {"English", "Chinese"} pair."""
    return [json.loads(text) for text in re.findall(rf"\{{({STRING}),\s*{STRING}\}}", source)]
