"""Everything a job reads goes through here, so that the baker learns what the job depends on."""

import ast
import functools
import hashlib
import struct
from contextlib import contextmanager
from pathlib import Path

from bake.errors import BakeError

TOOLS = Path(__file__).resolve().parent.parent

_art = TOOLS.parent / "art"
_pack = TOOLS.parent / "build" / "resources"
_recorders = [set()]


def configure(art, pack):
    global _art, _pack
    _art, _pack = Path(art), Path(pack)


def read(path):
    """The bytes of a file below art/, or of an absolute path."""
    depend("file", path)
    try:
        return (_art / path).read_bytes()
    except OSError as error:
        raise BakeError(f"cannot read {path}: {error.strerror}") from None


def text(path):
    return read(path).decode()


def exists(path):
    depend("file", path)
    return (_art / path).is_file()


def glob(pattern):
    """The sorted paths below art/ that match, such as "**/*.svg"."""
    depend("glob", pattern)
    return _matching(pattern)


def baked(path):
    """The bytes of a file that an earlier phase put into the pack."""
    depend("baked", path)
    if not (_pack / path).is_file():
        raise BakeError(f"the pack has no {path}")
    return (_pack / path).read_bytes()


def is_baked(path):
    depend("baked", path)
    return (_pack / path).is_file()


def picture_size(path):
    """Width and height of a picture that an earlier phase put into the pack."""
    return png_size(baked(path))


def png_size(png):
    return struct.unpack(">II", png[16:24])


def depend(kind, subject):
    _recorders[-1].add((kind, str(subject)))


@contextmanager
def recording():
    """Collects what is read inside, and keeps it from the enclosing recording."""
    _recorders.append(set())
    try:
        yield _recorders[-1]
    finally:
        _recorders.pop()


def cached(function):
    """Like functools.cache, but every caller comes to depend on what the first call read."""

    @functools.cache
    def first_call(*args):
        with recording() as reads:
            return function(*args), reads

    @functools.wraps(function)
    def call(*args):
        result, reads = first_call(*args)
        _recorders[-1].update(reads)
        return result

    return call


def digest(data):
    return hashlib.sha1(data if isinstance(data, bytes) else data.encode()).hexdigest()


@functools.cache
def fingerprint(kind, subject):
    """The present state of one dependency, the same in every checkout."""
    if kind == "glob":
        return digest("\n".join(_matching(subject)))
    if kind == "code":
        return digest(b"".join(path.read_bytes() for path in _code_of(subject)))
    path = (_pack if kind == "baked" else _art) / subject
    return digest(path.read_bytes()) if path.is_file() else "missing"


def _matching(pattern):
    return sorted(path.relative_to(_art).as_posix() for path in _art.glob(pattern) if path.is_file())


def _code_of(module):
    """The files of a module of the baker and of all it imports, directly or not."""
    found, waiting = set(), [module]
    while waiting:
        base = TOOLS.joinpath(*waiting.pop().split("."))
        for path in (base.with_suffix(".py"), base / "__init__.py"):
            if path not in found and path.is_file():
                found.add(path)
                waiting += _imports(path)
    return sorted(found)


@functools.cache
def _imports(path):
    package = path.relative_to(TOOLS).parts[:-1]
    names = []
    for node in ast.parse(path.read_bytes()).body:
        if isinstance(node, ast.Import):
            names += [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            parents = package[: len(package) - node.level + 1] if node.level else ()
            module = ".".join(filter(None, (*parents, node.module)))
            names += [module] + [f"{module}.{alias.name}" for alias in node.names]
    return [name for name in names if name.startswith("bake.")]
