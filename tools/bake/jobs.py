"""The unit of work that a step hands to the baker."""

from dataclasses import dataclass
from fnmatch import fnmatchcase
from typing import Callable


@dataclass(frozen=True)
class Job:
    """`make(*args)` runs in a worker process and returns {path in the pack: bytes or text}.

    `make` is a module-level function and `args` are plain values with a stable repr. The job runs
    again when they, its step's code or anything it read through `bake.sources` has changed.
    """

    name: str  # its main output
    source: str  # the file below art/ that is blamed when it fails
    make: Callable
    args: tuple = ()

    def matches(self, pattern):
        return any(fnmatchcase(text, pattern) for text in (self.name, self.source, f"art/{self.source}"))
