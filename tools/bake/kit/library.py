"""Source files, the pieces in them, and the pieces that other steps offer."""

import posixpath
from dataclasses import dataclass, field
from xml.parsers import expat

from bake import sources
from bake.errors import BakeError, blame
from bake.kit import values

PALETTE = "kit/palette.svg"

# Elements that draw nothing where they stand and are used through url(#id).
DEFINITIONS = {"linearGradient", "radialGradient", "pattern", "clipPath", "mask", "filter", "marker"}

_providers = {}


@dataclass
class Element:
    """An XML element with attribute names as they are written ("k:c") and the line it came from."""

    tag: str
    attributes: dict = field(default_factory=dict)
    children: list = field(default_factory=list)
    text: str = ""
    line: int = 0

    def get(self, name, default=None):
        return self.attributes.get(name, default)

    def iter(self):
        yield self
        for child in self.children:
            yield from child.iter()

    def copy_without(self, *names):
        kept = {name: value for name, value in self.attributes.items() if name not in names}
        return Element(self.tag, kept, self.children, self.text, self.line)


class Document:
    def __init__(self, path, root):
        self.path = path
        self.root = root
        self.variables = values.assignments(root.get("k:set", ""))
        self.pieces = {}
        for element in root.iter():
            name = element.get("id")
            if name and self.pieces.setdefault(name, element) is not element:
                raise BakeError(f'line {element.line}: the id "{name}" is used twice')


def parse(markup):
    """The root element of XML text."""
    open_elements = [Element("")]
    parser = expat.ParserCreate()

    def start(tag, attributes):
        if "xlink:href" in attributes:
            attributes["href"] = attributes.pop("xlink:href")
        element = Element(tag, attributes, line=parser.CurrentLineNumber)
        open_elements[-1].children.append(element)
        open_elements.append(element)

    def characters(text):
        open_elements[-1].text += text

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda _: open_elements.pop()
    parser.CharacterDataHandler = characters
    try:
        parser.Parse(markup, True)
    except expat.ExpatError as error:
        raise BakeError(f"line {error.lineno}: {expat.ErrorString(error.code)}") from None
    return open_elements[0].children[0]


@sources.cached
def load(path):
    """The document at a path below art/."""
    with blame(f"art/{path}"):
        return Document(path, parse(sources.read(path)))


def offer(providers):
    """Registers {scheme: function} for <use href="scheme:name">.

    The function is called with the name and the variables in force, and returns kit markup.
    """
    _providers.update(providers)


def kit_files():
    return [path for path in sources.glob("kit/*.svg") if path != PALETTE]


def find(reference, document, variables):
    """The (element, its document) meant by "#piece", "file.svg#piece", "file.svg" or "scheme:name"."""
    scheme, colon, name = reference.partition(":")
    if colon:
        return _provided(scheme, name, variables), document
    path, _, name = reference.partition("#")
    if path:
        beside = posixpath.normpath(posixpath.join(posixpath.dirname(document.path), path))
        document = load(beside if sources.exists(beside) else path)
        if not name:
            return document.root, document
    elif name not in document.pieces and name in _kit_index():
        document = load(_kit_index()[name])
    if name not in document.pieces:
        raise BakeError(f'no piece "{reference}"')
    return document.pieces[name], document


def _provided(scheme, name, variables):
    if scheme not in _providers:
        raise BakeError(f'no step offers "{scheme}:" pieces')
    sources.depend("code", _providers[scheme].__module__)
    return parse(f"<g>{_providers[scheme](name, variables)}</g>")


@sources.cached
def _kit_index():
    """{piece: its file}. A drawing depends on the files whose pieces it uses, not on this search."""
    index = {}
    with sources.recording():
        for path in kit_files():
            for name in load(path).pieces:
                if index.setdefault(name, path) != path:
                    raise BakeError(f'the kit has "{name}" in both {index[name]} and {path}')
    return index
