"""The plain form that all sound sources share: lines of words, "# " comments and [headings]."""

import re

from bake.errors import BakeError


def sections(text):
    """{heading: [the words of each line]}, with "" for the lines before the first heading."""
    found = {"": []}
    lines = found[""]
    for line in text.splitlines():
        line = re.sub(r"(^|\s)#(\s.*)?$", "", line).strip()
        if heading := re.fullmatch(r"\[(.+)\]", line):
            if heading[1] in found:
                raise BakeError(f"there are two of {line}")
            lines = found[heading[1]] = []
        elif line:
            lines.append(tuple(line.split()))
    return found


def look_up(table, name, kind):
    if name not in table:
        raise BakeError(f"there is no {kind} '{name}'")
    return table[name]
