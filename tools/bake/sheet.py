"""Contact sheets: many pictures side by side, for looking at."""

import math
from xml.sax.saxutils import escape

from bake import raster, sources
from bake.jobs import Job

WIDTH = 1600
TALLEST_CELL = 900
CAPTION = 18
GAP = 8
PER_PAGE = 96


def grid(pictures, columns=None, background="#d9d2e6"):
    """One PNG of [(caption, PNG)]. Pictures shrink to fit their cell and never grow."""
    sizes = [sources.png_size(png) for _, png in pictures]
    widest = max(100, *(width for width, _ in sizes))
    aspect = sum(height / width for width, height in sizes) / len(sizes)
    columns = columns or max(math.ceil(math.sqrt(len(pictures) * aspect)), WIDTH // (widest + GAP))
    columns = min(columns, len(pictures))
    cell = min(widest, WIDTH // columns - GAP)
    body, top = [], GAP
    for first in range(0, len(pictures), columns):
        row = [_shrunk(size, cell) for size in sizes[first : first + columns]]
        tallest = max(height for _, height in row)
        for column, ((caption, png), (width, height)) in enumerate(zip(pictures[first:], row)):
            middle = GAP // 2 + column * (cell + GAP) + cell // 2
            body.append(
                f'<image x="{middle - width // 2}" y="{top + (tallest - height) // 2}" width="{width}" '
                f'height="{height}" href="{raster.data_uri(png)}"/>'
                f'<text x="{middle}" y="{top + tallest + 13}">{escape(caption[-(cell // 6):])}</text>'
            )
        top += tallest + CAPTION + GAP
    return raster.rasterise(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * (cell + GAP)}" height="{top}" '
        f'font-family="Quicksand" font-weight="bold" font-size="12" text-anchor="middle">'
        f'<rect width="100%" height="100%" fill="{background}"/>{"".join(body)}</svg>'
    )


def of_baked(name, paths):
    """The jobs for sheets of pictures in the pack: `name`.png, `name`-2.png and so on."""
    jobs = []
    for page, first in enumerate(range(0, len(paths), PER_PAGE), 1):
        output = f"{name}.png" if page == 1 else f"{name}-{page}.png"
        jobs.append(Job(output, "", _baked_sheet, (output, tuple(paths[first : first + PER_PAGE]))))
    return jobs


def _baked_sheet(output, paths):
    return {output: grid([(path.removesuffix(".png"), sources.baked(path)) for path in paths])}


def _shrunk(size, cell):
    scale = min(1, cell / size[0], TALLEST_CELL / size[1])
    return max(1, round(size[0] * scale)), max(1, round(size[1] * scale))
