"""Entry point of `python3 tools/bake`."""

import sys
from pathlib import Path

if __name__ == "__main__":
    sys.path[0] = str(Path(__file__).resolve().parent.parent)
    from bake.cli import main

    sys.exit(main())
