"""Which parts of a picture hold anything, so that a mesh can leave the rest out."""

import math
import struct
import zlib

from bake import kit, sources

_SHRINK = 3
_RGBA = 6


def of(drawing, box):
    """A function of (u0, v0, u1, v1) that tells whether the drawing shows in that part of `box`."""
    size = math.ceil(box.width / _SHRINK), math.ceil(box.height / _SHRINK)
    rows = _alpha_rows(kit.render(drawing, box, size))

    def span(start, end, length):
        return slice(max(0, math.floor(start * length - 0.5)), math.ceil(end * length + 0.5))

    return lambda u0, v0, u1, v1: any(any(row[span(u0, u1, size[0])]) for row in rows[span(v0, v1, size[1])])


def _alpha_rows(png):
    """PNG filters treat each channel by itself, so the colours need not be decoded."""
    width, height = sources.png_size(png)
    if png[25] != _RGBA:
        return [[255] * width] * height
    data, stride = zlib.decompress(b"".join(_data_chunks(png))), 1 + 4 * width
    rows, above = [], [0] * width
    for start in range(0, height * stride, stride):
        row, left, corner = [], 0, 0
        for value, up in zip(data[start + 4 : start + stride : 4], above):
            left, corner = (value + _prediction(data[start], left, up, corner)) % 256, up
            row.append(left)
        rows.append(above := row)
    return rows


def _prediction(method, left, up, corner):
    if method == 4:
        return min((left, up, corner), key=lambda value: abs(left + up - corner - value))
    return (0, left, up, (left + up) // 2)[method]


def _data_chunks(png):
    offset = 8
    while offset < len(png):
        length, kind = struct.unpack_from(">I4s", png, offset)
        if kind == b"IDAT":
            yield png[offset + 8 : offset + 8 + length]
        offset += length + 12
