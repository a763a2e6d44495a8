"""One module or package for each kind of source. A step is found by being here. It defines:

jobs()            yields the `Job`s of its sources. It runs on every bake, so it leaves the work to them.
PHASE             optional, 0 unless given. Jobs may read what earlier phases baked (`sources.baked`).
sheets()          optional; yields `Job`s whose outputs are contact sheets.
SHEETS_NEED_PACK  optional; true when those jobs read the pack.
PIECES            optional; {scheme: function}, see `bake.kit.offer`.
"""

import functools
import importlib
import pkgutil


@functools.cache
def discover():
    modules = [importlib.import_module(f"{__name__}.{found.name}") for found in pkgutil.iter_modules(__path__)]
    return [module for module in modules if hasattr(module, "jobs")]


def phases():
    """The steps, grouped by phase, earliest first."""
    groups = {}
    for step in discover():
        groups.setdefault(getattr(step, "PHASE", 0), []).append(step)
    return [groups[phase] for phase in sorted(groups)]
