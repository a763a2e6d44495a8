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
_fresh = None
_recorders = [set()]


def configure(art, pack):
    global _art, _pack
    _art, _pack = Path(art), Path(pack)


def limit_pack(paths):
    """Hides all else in the pack, so that no job leans on a leftover that this bake is going to remove."""
    global _fresh
    _fresh = paths


def read(path):
    """The bytes of a file below art/, or of an absolute path."""
    if not exists(path):
        raise BakeError(f"there is no file {path}")
    return _content(_art / path)


def text(path):
    return read(path).decode()


def exists(path):
    depend("file", path)
    return _content(_art / path) is not None


def glob(pattern):
    """The sorted paths below art/ that match, such as "**/*.svg"."""
    depend("glob", pattern)
    return _matching(pattern)


def baked(path):
    """The bytes of a file that an earlier phase put into the pack."""
    if not is_baked(path):
        raise BakeError(f"the pack has no {path}")
    return (_pack / path).read_bytes()


def is_baked(path):
    depend("baked", path)
    return (_fresh is None or path in _fresh) and (_pack / path).is_file()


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
    if kind == "baked":
        return digest(baked(subject)) if is_baked(subject) else "missing"
    return digest(read(subject)) if exists(subject) else "missing"


@functools.cache
def _content(path):
    """Read once, so that a result and its fingerprint agree even if the file is saved during the bake."""
    return path.read_bytes() if path.is_file() else None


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
