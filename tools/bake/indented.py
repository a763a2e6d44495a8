"""The plain-text sources: one statement to a line, nested by indentation, with the kit's variables and tables."""

import re
from dataclasses import dataclass, field

from bake import sources
from bake.errors import BakeError, blame
from bake.kit import values

_TRAILING_FOR = re.compile(r'(.*?)(?:^|\s)for ([\w ]+:[^"]*)')


@dataclass
class Line:
    text: str
    number: int
    children: list = field(default_factory=list)

    @property
    def place(self):
        return f"line {self.number}"

    def split(self):
        """(plain words, {option: value}) of `word "two words" option=value`. In quotes, \\n breaks the line."""
        words, options = [], {}
        for token in re.findall(r'(?:[^\s"]|"[^"]*"|")+', self.text):
            if token.count('"') % 2:
                raise BakeError("a quote is not closed")
            text = token.replace('"', "").replace("\\n", "\n")
            if re.match(r"[\w-]+=", token):
                name, _, value = text.partition("=")
                options[name] = value
            else:
                words.append(text)
        return words, options


@sources.cached
def load(path):
    """The outermost lines of a file, with every `set`, `for` and variable worked out."""
    with blame(f"art/{path}"):
        return _expanded(_nested(sources.text(path)), {})


def _nested(text):
    top = Line("", 0)
    open_lines = [(-1, top)]
    for number, raw in enumerate(text.splitlines(), 1):
        if not raw.strip() or raw.lstrip().startswith("#"):
            continue
        depth = len(raw) - len(raw.lstrip())
        while open_lines[-1][0] >= depth:
            open_lines.pop()
        line = Line(raw.strip(), number)
        open_lines[-1][1].children.append(line)
        open_lines.append((depth, line))
    return top.children


def _expanded(lines, variables):
    result = []
    for line in lines:
        loop = _TRAILING_FOR.fullmatch(line.text)
        text, table = loop.groups() if loop else (line.text, None)
        with blame(line.place):
            if text.startswith("set "):
                variables = variables | values.assignments(values.substitute(text[4:], variables))
                continue
            rows = [variables | row for row in values.table(table, variables)]
            texts = [values.substitute(text, row) for row in rows]
        for text, row in zip(texts, rows):
            children = _expanded(line.children, row)
            result += [Line(text, line.number, children)] if text else children
    return result


def _heading(line, keyword):
    """The name in an outermost line that must read `keyword name ...`."""
    words = line.text.split()
    if len(words) < 2 or words[0] != keyword:
        raise BakeError(f'{line.place}: expected "{keyword}" and a name')
    return words[1]


def headings(pattern, keyword):
    """Yields (file, index in the file, name) for the outermost lines of all the files that match."""
    for path in sources.glob(pattern):
        with blame(f"art/{path}"):
            names = [_heading(line, keyword) for line in load(path)]
        for index, name in enumerate(names):
            yield path, index, name
