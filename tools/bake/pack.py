"""The output folder, with a ledger of what the baker has put there."""

import json
from pathlib import Path

from bake import cache
from bake.errors import BakeError

LEDGER = ".baked.json"


class Pack:
    def __init__(self, folder):
        self.folder = Path(folder)
        ledger = self.folder / LEDGER
        self.files = json.loads(ledger.read_text()) if ledger.is_file() else {}

    def update(self, files):
        """Writes those of {path: cache key} that the folder does not hold already."""
        for path, key in files.items():
            if Path(path).is_absolute() or ".." in Path(path).parts:
                raise BakeError(f"{path} lies outside the pack")
            if self.files.get(path) != key or not (self.folder / path).is_file():
                cache.write_atomically(self.folder / path, cache.load(key))
                self.files[path] = key
        self._save()

    def keep_only(self, paths):
        """Removes what earlier bakes made and this one did not. Other files are left alone."""
        for path in self.files.keys() - paths:
            (self.folder / path).unlink(missing_ok=True)
            del self.files[path]
        self._save()

    def _save(self):
        cache.write_atomically(self.folder / LEDGER, json.dumps(self.files, indent=0, sort_keys=True).encode())
