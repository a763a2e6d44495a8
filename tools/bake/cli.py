"""The command line: chooses the jobs, bakes them phase by phase and reports."""

import argparse
import os
import re
import sys
import time
from fnmatch import fnmatchcase
from pathlib import Path

from bake import cache, kit, sheet, sources, steps
from bake.errors import BakeError
from bake.oven import Oven
from bake.pack import Pack

ROOT = sources.TOOLS.parent


def main():
    options = _parse_arguments()
    sources.configure(options.art, options.out)
    cache.configure(os.environ.get("VELLORY_BAKE_CACHE") or ROOT / "build" / "bake-cache")
    for step in steps.discover():
        kit.offer(getattr(step, "PIECES", {}))
    try:
        if options.sheets:
            _make_sheets(options)
        else:
            _bake(options, options.only)
    except BakeError as error:
        print(f"bake: {error}", file=sys.stderr)
        return 1
    return 0


def _parse_arguments():
    parser = argparse.ArgumentParser(prog="tools/bake", description="Bakes art/ into the resource pack.")
    parser.add_argument("--art", type=Path, default=ROOT / "art", help="the folder of the sources")
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "resources", help="the folder of the pack")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many jobs run at once")
    parser.add_argument("--only", metavar="GLOB", action="append", help="bake only these outputs or sources")
    parser.add_argument(
        "--sheets",
        metavar="NAME",
        nargs="?",
        const="*",
        help="render contact sheets beside the pack: all, those named, or one of any outputs or sources",
    )
    return parser.parse_args()


def _bake(options, patterns):
    """Bakes the jobs that match any pattern, or all of them, and returns the paths they made."""
    started = time.monotonic()
    oven, pack, made = Oven(options.jobs), Pack(options.out), {}
    for phase in steps.phases():
        jobs = [job for step in phase for job in step.jobs() if not patterns or any(map(job.matches, patterns))]
        files = oven.bake(jobs)
        pack.update(files)
        made |= files
        sources.limit_pack(None if patterns else made.keys())
    if not patterns:
        pack.keep_only(made.keys())
    elif not made:
        raise BakeError(f"nothing matches {' or '.join(patterns)}")
    print(f"bake: {len(made)} files, {oven.jobs_run} jobs run, {time.monotonic() - started:.1f} s")
    return list(made)


def _make_sheets(options):
    offered = [(step, job) for step in steps.discover() if hasattr(step, "sheets") for job in step.sheets()]
    chosen = [(step, job) for step, job in offered if fnmatchcase(job.name.removesuffix(".png"), options.sheets)]
    if chosen:
        if any(getattr(step, "SHEETS_NEED_PACK", False) for step, _ in chosen):
            _bake(options, options.only)
        jobs = [job for _, job in chosen]
    else:
        pictures = [path for path in _bake(options, [options.sheets]) if path.endswith(".png")]
        jobs = sheet.of_baked(re.sub(r"\W+", "-", options.sheets).strip("-"), pictures)
    folder = Pack(options.out.parent / "sheets")
    files = Oven(options.jobs).bake(jobs)
    folder.update(files)
    for path in files:
        print(folder.folder / path)
