"""Pictures: every element with a k:out attribute, in any SVG file below art/."""

from pathlib import PurePosixPath

from bake import kit, sheet, sources
from bake.errors import blame
from bake.jobs import Job
from bake.kit import library, values

CHINESE_FOLDER = "zh-cn"
MARGIN = 2
SAMPLE_SIZE = 120


def jobs():
    for path in sources.glob("**/*.svg"):
        document = kit.load(path)
        with blame(f"art/{path}"):
            for index, element in enumerate(_pictures(document)):
                for row in values.table(element.get("k:for"), document.variables):
                    name = values.substitute(element.get("k:out"), document.variables | row)
                    yield Job(name, path, bake_picture, (name, path, index, row))


def sheets():
    for path in library.kit_files():
        name = f"kit-{PurePosixPath(path).stem}.png"
        yield Job(name, path, _kit_sheet, (name, path))


def bake_picture(name, path, index, row):
    document = kit.load(path)
    element = _pictures(document)[index]
    picture = element.copy_without("k:for")
    variables = document.variables | row
    box, size, back = (values.substitute(element.get(key, ""), variables) for key in ("k:box", "k:size", "k:back"))
    if not box and element is document.root:
        box = element.get("viewBox", "")

    def render(drawing):
        frame = kit.Box.parse(box) if box else drawing.box.grown(MARGIN).rounded_out()
        return kit.render(drawing, frame, _pixels(size, frame), back)

    with blame(name):
        drawing = kit.expand(picture, document, row)
        outputs = {name: render(drawing)}
        if drawing.has_words:
            outputs[f"{CHINESE_FOLDER}/{name}"] = render(kit.expand(picture, document, row, chinese=True))
    return outputs


def _pictures(document):
    return [element for element in document.root.iter() if element.get("k:out")]


def _pixels(size, frame):
    """k:size is a width and a height, or one scale."""
    numbers = values.numbers(size) or [1]
    if len(numbers) == 1:
        numbers = [frame.width * numbers[0], frame.height * numbers[0]]
    return round(numbers[0]), round(numbers[1])


def _kit_sheet(name, path):
    document = kit.load(path)
    samples = []
    for piece, element in document.pieces.items():
        if element.tag == "pattern":
            markup = f'<rect width="110" height="110" rx="14" k:c="pink" k:pattern="{piece}"/>'
        elif element.tag in library.DEFINITIONS:
            continue
        else:
            markup = f'<g k:c="pink"><use href="#{piece}"/></g>'
        drawing = kit.expand(markup, document)
        frame = drawing.box.grown(MARGIN)
        scale = max(1, min(2, SAMPLE_SIZE / max(frame.width, frame.height)))
        samples.append((piece, kit.render(drawing, frame, _pixels(str(scale), frame))))
    return {name: sheet.grid(samples)}
