"""Rigs: every element with an r:out attribute becomes a skeleton. docs/art.md describes them."""

import posixpath

from bake import kit, sources
from bake.errors import blame
from bake.jobs import Job
from bake.kit import values
from bake.steps.rigs import preview
from bake.steps.rigs.rig import Rig


def jobs():
    for name, path, index, row in _all_rigs():
        yield Job(f"{name}.json", path, bake_rig, (name, path, index, row))


def sheets():
    for name, path, index, row in _all_rigs():
        sheet = f"rig-{name.removeprefix('game/skeleton/').replace('/', '-')}.png"
        yield Job(sheet, path, _rig_sheet, (sheet, path, index, row))


def bake_rig(name, path, index, row):
    rig = _read(path, index, row)
    folder, base_name = posixpath.split(name)
    atlas = rig.atlas(base_name)
    pages = {posixpath.join(folder, page.name): rig.render(page) for page in atlas.pages}
    return {f"{name}.json": rig.skeleton.text(), f"{name}.atlas": atlas.text()} | pages


def _rig_sheet(name, path, index, row):
    return {name: preview.film_strips(_read(path, index, row))}


def _all_rigs():
    for path in sources.glob("**/*.svg"):
        document = kit.load(path)
        with blame(f"art/{path}"):
            for index, element in enumerate(_rigs_in(document)):
                for row in values.table(element.get("k:for"), document.variables):
                    yield values.substitute(element.get("r:out"), document.variables | row), path, index, row


def _rigs_in(document):
    return [element for element in document.root.iter() if element.get("r:out")]


def _read(path, index, row):
    document = kit.load(path)
    return Rig(_rigs_in(document)[index], document, document.variables | row)
