#!/usr/bin/env python3
"""Draws the fountain's icon in the sizes desktops ask for: packaging/icons/fountain-N.png.

    tools/make_icon.py

A frame of the fountain in miniature: white discs rising in a 40-degree cone from near the
bottom centre of a black square, the newest at the spawn point, the oldest highest and
largest apart. Pure Python (zlib and struct), so it needs nothing beyond the interpreter;
edges are smoothed by drawing each pixel from 4 x 4 samples.
"""
import math
import os
import random
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZES = [16, 24, 32, 48, 64, 128, 256]


def discs():
    """Discs as (x, y, radius) in a unit square, like the fountain a few seconds in."""
    generator = random.Random(20261215)
    spawn_x, spawn_y = 0.5, 0.86
    found = []
    for age in range(0, 48, 2):
        speed = generator.uniform(3.0, 6.0)
        angle = math.radians(generator.uniform(-110.0, -70.0))
        x = spawn_x + math.cos(angle) * speed * age * 0.0042
        y = spawn_y + math.sin(angle) * speed * age * 0.0042
        if 0.08 < y and 0.05 < x < 0.95:
            found.append((x, y, 0.007 * speed))
    return found


def draw(size):
    samples = 4
    shapes = discs()
    corner = 0.16  # radius of the rounded corners, as a share of the side
    rows = []
    for row in range(size):
        line = bytearray([0])  # filter type: none
        for column in range(size):
            inside = lit = 0
            for sy in range(samples):
                for sx in range(samples):
                    u = (column + (sx + 0.5) / samples) / size
                    v = (row + (sy + 0.5) / samples) / size
                    cu = min(max(u, corner), 1 - corner)
                    cv = min(max(v, corner), 1 - corner)
                    if (u - cu) ** 2 + (v - cv) ** 2 > corner ** 2:
                        continue
                    inside += 1
                    if any((u - x) ** 2 + (v - y) ** 2 <= r * r for x, y, r in shapes):
                        lit += 1
            total = samples * samples
            grey = round(255 * lit / inside) if inside else 0
            line += bytes([grey, grey, grey, round(255 * inside / total)])
        rows.append(bytes(line))
    return png(size, size, b"".join(rows))


def png(width, height, raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    folder = os.path.join(ROOT, "packaging", "icons")
    os.makedirs(folder, exist_ok=True)
    for size in SIZES:
        with open(os.path.join(folder, f"fountain-{size}.png"), "wb") as out:
            out.write(draw(size))


if __name__ == "__main__":
    main()
