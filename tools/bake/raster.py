"""Plain SVG to PNG, through rsvg-convert."""

import base64
import subprocess

from bake import cache
from bake.errors import BakeError


def rasterise(svg):
    """The PNG of an SVG document. One without a transparent pixel has no alpha channel."""
    return cache.remember(f"rsvg-convert {svg}", lambda: _convert(svg))


def data_uri(png):
    return "data:image/png;base64," + base64.b64encode(png).decode()


def _convert(svg):
    try:
        result = subprocess.run(["rsvg-convert", "--unlimited"], input=svg.encode(), capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError("rsvg-convert is not installed") from None
    if result.returncode != 0:
        raise BakeError(f"rsvg-convert: {result.stderr.decode().strip()}")
    return result.stdout
