"""Files taken as they are, such as the fonts of Debian packages: art/**/*.copy."""

from bake import indented, sources
from bake.errors import BakeError
from bake.jobs import Job


def jobs():
    for path, index, name in indented.headings("**/*.copy", "copy"):
        yield Job(name, path, bake_copy, (name, path, index))


def bake_copy(name, path, index):
    line = indented.load(path)[index]
    _, options = line.split()
    if "from" not in options:
        raise BakeError(f'{line.place}: expected "copy PATH from=FILE"')
    return {name: sources.read(options["from"])}
