#!/usr/bin/env python3
"""Writes the pictures of the picture control tests: plain two-colour bitmaps of the sizes the
tests need, and a file that holds no picture. Run in this folder."""
import struct


def bitmap(width, height):
    stride = ((width + 31) // 32) * 4
    pixels = bytes(stride * height)  # every pixel of colour 0
    offset = 14 + 40 + 8
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 1, 0, len(pixels), 2835, 2835, 2, 0)
    colours = struct.pack('<BBBBBBBB', 0x80, 0x80, 0x80, 0, 0xFF, 0xFF, 0xFF, 0)
    return header + info + colours + pixels


for name, size in {'large.bmp': (300, 200), 'small.bmp': (40, 30), 'wide.bmp': (300, 30)}.items():
    with open(name, 'wb') as f:
        f.write(bitmap(*size))
with open('corrupt.bin', 'wb') as f:
    f.write(b'BM? this is no picture')
