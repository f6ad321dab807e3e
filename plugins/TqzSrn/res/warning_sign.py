#!/usr/bin/env python3
"""Draws the warning sign of the sensor kind dialog: a yellow triangle with a black rim and a
black exclamation mark on white, 265 x 265 pixels, written as a bitmap of 256 colours.

    python3 warning_sign.py [out.bmp]      (default: warning_sign.bmp beside this script)

The picture is fully determined by this script; run it again after changing the drawing."""
import math
import os
import struct
import sys

SIZE = 265
SAMPLES = 4  # per pixel and direction, for smooth edges

WHITE = (255, 255, 255)
YELLOW = (255, 204, 0)
BLACK = (0, 0, 0)


def palette():
    """The 216 colours of the 6 x 6 x 6 cube, then 40 greys between its steps."""
    colours = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
    greys = [v for v in range(3, 255, 6) if v % 51][:40]
    colours += [(v, v, v) for v in greys]
    assert len(colours) == 256
    return colours


def triangle(inset):
    """The corners of the sign's triangle moved `inset` pixels inwards."""
    top, left, right = (132.5, 14.0), (8.0, 244.0), (257.0, 244.0)
    cx = (top[0] + left[0] + right[0]) / 3
    cy = (top[1] + left[1] + right[1]) / 3
    # The inscribed circle's radius tells how far the sides move for a given inset.
    side = math.dist(left, right)
    r = side * math.sqrt(3) / 6
    scale = (r - inset) / r
    return [(cx + (x - cx) * scale, cy + (y - cy) * scale) for x, y in (top, left, right)]


def inside(poly, x, y):
    sign = None
    for i in range(3):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % 3]
        cross = (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1)
        if sign is None:
            sign = cross > 0
        elif (cross > 0) != sign:
            return False
    return True


OUTER = triangle(0)
INNER = triangle(15)


def in_mark(x, y):
    # The bar narrows downwards, with round ends; the dot sits below it.
    top, bottom = 92.0, 186.0
    if top <= y <= bottom:
        half = 13.0 - 5.0 * (y - top) / (bottom - top)
        if abs(x - 132.5) <= half:
            return True
    if math.dist((x, y), (132.5, top)) <= 13.0:
        return True
    if math.dist((x, y), (132.5, bottom)) <= 8.0:
        return True
    return math.dist((x, y), (132.5, 214.0)) <= 13.0


def colour_at(x, y):
    if not inside(OUTER, x, y):
        return WHITE
    if not inside(INNER, x, y) or in_mark(x, y):
        return BLACK
    return YELLOW


def nearest(colours, rgb):
    return min(range(len(colours)), key=lambda i: sum((a - b) ** 2 for a, b in zip(colours[i], rgb)))


def draw():
    colours = palette()
    cache = {}
    rows = []
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            acc = [0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    for k in range(3):
                        acc[k] += c[k]
            rgb = tuple(round(v / SAMPLES ** 2) for v in acc)
            if rgb not in cache:
                cache[rgb] = nearest(colours, rgb)
            row.append(cache[rgb])
        rows.append(row)
    return colours, rows


def bitmap(colours, rows):
    stride = (SIZE + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        pixels += row + bytes(stride - SIZE)
    offset = 14 + 40 + 4 * len(colours)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in colours)
    return header + info + table + bytes(pixels)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                               'warning_sign.bmp')
    colours, rows = draw()
    with open(out, 'wb') as f:
        f.write(bitmap(colours, rows))


if __name__ == '__main__':
    main()
