"""Dictionary files: art/**/*.dict become XML property lists."""

import plistlib
import re

from bake import indented
from bake.errors import BakeError
from bake.jobs import Job


def jobs():
    for path, index, name in indented.headings("**/*.dict", "dictionary"):
        yield Job(name, path, bake_dictionary, (name, path, index))


def bake_dictionary(name, path, index):
    return {name: plistlib.dumps(_collection(indented.load(path)[index].children), sort_keys=False)}


def _collection(lines):
    """Lines of "key = value" make a dictionary and lines of "- value" an array. Indented lines are a value too."""
    if lines and all(line.text.startswith("-") for line in lines):
        return [_value(line, line.text[1:]) for line in lines]
    entries = {}
    for line in lines:
        key, _, text = line.text.partition("=")
        if key.strip() in entries:
            raise BakeError(f'{line.place}: "{key.strip()}" is given twice')
        entries[key.strip()] = _value(line, text)
    return entries


def _value(line, text):
    text = text.strip()
    if not text:
        return _collection(line.children)
    if text in ("true", "false"):
        return text == "true"
    if re.fullmatch(r"-?\d*\.?\d+", text):
        return float(text) if "." in text else int(text)
    return text[1:-1] if re.fullmatch('".*"', text) else text
