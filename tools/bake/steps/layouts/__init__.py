"""Scene documents: the short form of art/**/*.layout becomes second-generation JSON."""

import json

from bake import indented, raster, sheet
from bake.jobs import Job
from bake.steps.layouts import nodes, preview, timelines

PHASE = 1
SHEETS_NEED_PACK = True


def jobs():
    for path, index, name in indented.headings("**/*.layout", "document"):
        yield Job(name, path, bake_document, (name, path, index))


def sheets():
    for path, index, name in indented.headings("**/*.layout", "document"):
        output = f"layout-{name.rpartition('/')[2].removesuffix('.json')}.png"
        yield Job(output, path, _sheet, (output, path, index))


def bake_document(name, path, index):
    line = indented.load(path)[index]
    root = nodes.root(line)
    content = {"ObjectData": root} | timelines.build(filter(nodes.is_animation, line.children), root)
    return {name: json.dumps({"Content": {"Content": content}}, ensure_ascii=False, indent=1)}


def _sheet(output, path, index):
    root = nodes.root(indented.load(path)[index])
    views = [("as loaded", preview.svg(root, False)), ("with hidden nodes and names", preview.svg(root, True))]
    return {output: sheet.grid([(caption, raster.rasterise(svg)) for caption, svg in views], columns=2)}
