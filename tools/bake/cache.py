"""A content-addressed store that any number of bakers may share at the same time."""

import os
from pathlib import Path

from bake import sources

_folder = sources.TOOLS.parent / "build" / "bake-cache"


def configure(folder):
    global _folder
    _folder = Path(folder)


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


def has(key):
    return _path(key).is_file()


def load(key):
    try:
        return _path(key).read_bytes()
    except FileNotFoundError:
        return None


def store(key, data):
    write_atomically(_path(key), data)


def keep(data):
    """Stores data under its own digest, which is returned."""
    key = sources.digest(data)
    if not has(key):
        store(key, data)
    return key


def remember(description, produce):
    """The bytes of `produce()`, made once for each `description`, which must say all that they depend on."""
    key = sources.digest(f"result of {description}")
    known = load(key)
    data = load(known.decode()) if known else None
    if data is None:
        data = produce()
        store(key, keep(data).encode())
    return data


def _path(key):
    return _folder / key[:2] / key[2:]
