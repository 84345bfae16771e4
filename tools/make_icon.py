#!/usr/bin/env python3
"""Draws the fountain's icon in the sizes desktops ask for, from one drawing:

    tools/make_icon.py

  packaging/icons/fountain-N.png   the hicolor theme's icons, N = 16 to 256
  packaging/icons/fountain.ico     the Windows program's and installer's icon, the same sizes
  app/FountainIconData.cpp         the images the X11 window carries (_NET_WM_ICON), built into
                                   the program so that it reads no file at run time
  web/icons/fountain-N.png         the web page's icons for phones' home screens, N = 192, 512
  web/icons/fountain-maskable-512.png
                                   the same for a phone that cuts its own shape out of an icon
                                   (a circle, a squircle): opaque to its edges, the discs inside
                                   the middle circle every shape keeps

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
# What phones ask a web page for: 192 for the home screen, 512 for the splash screen.
WEB_SIZES = [192, 512]
MASKABLE_SIZE = 512
# A phone's mask keeps at least the circle of this radius about the middle (a share of the
# side); the drawing stays a tenth inside it, so that no mask and no smoothed edge touches a
# disc.
SAFE_RADIUS = 0.4
SAFE_MARGIN = 0.9
# What an X11 window carries: the sizes docks and task bars ask for. Each costs its pixels in
# the program's memory (128 x 128 is 64 KiB), so not the largest.
WINDOW_SIZES = [16, 32, 48, 64, 128]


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


def maskable_scale(shapes):
    """How much smaller than the unit square the drawing is shown, about the middle, so that every
    disc lies inside the safe zone with its margin."""
    reach = max(math.hypot(x - 0.5, y - 0.5) + r for x, y, r in shapes)
    return min(1.0, SAFE_RADIUS * SAFE_MARGIN / reach)


def draw(size, maskable=False):
    """The icon at size x size: rows from the top of (grey, alpha) pixels, not premultiplied.
    Maskable, it is a full black square (the phone's mask gives it its shape) with the drawing
    shrunk about the middle into the safe zone."""
    samples = 4
    shapes = discs()
    if maskable:
        shrink = maskable_scale(shapes)
        shapes = [(0.5 + (x - 0.5) * shrink, 0.5 + (y - 0.5) * shrink, r * shrink) for x, y, r in shapes]
    # Radius of the rounded corners, as a share of the side.
    corner = 0.0 if maskable else 0.16
    rows = []
    for row in range(size):
        line = []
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
            line.append((grey, round(255 * inside / total)))
        rows.append(line)
    return rows


def png(rows):
    width, height = len(rows[0]), len(rows)
    raw = b"".join(bytes([0]) + bytes(c for grey, alpha in line for c in (grey, grey, grey, alpha))
                   for line in rows)  # each row with filter type 0 (none)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico(images):
    """A Windows icon file of `images` (size -> rows): 32-bit bitmaps with their AND masks below
    256, which every version of Windows reads, and PNG at 256, which Windows reads from Vista
    on and which keeps the file small."""
    entries, offset = [], 6 + 16 * len(images)
    for size, rows in sorted(images.items()):
        if size >= 256:
            data = png(rows)
        else:
            header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
            colour = b"".join(bytes(c for grey, alpha in line for c in (grey, grey, grey, alpha))
                              for line in reversed(rows))  # BGRA, bottom row first
            mask_row = (size + 31) // 32 * 4
            mask = bytearray()
            for line in reversed(rows):  # 1 = transparent, rows padded to 32 bits
                bits = bytearray(mask_row)
                for column, (_, alpha) in enumerate(line):
                    if alpha == 0:
                        bits[column // 8] |= 0x80 >> (column % 8)
                mask += bits
            data = header + colour + bytes(mask)
        side = size % 256  # 0 means 256
        entries.append((struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset), data))
        offset += len(data)
    return (struct.pack("<HHH", 0, 1, len(images)) + b"".join(e for e, _ in entries) +
            b"".join(d for _, d in entries))


def cpp_table(images):
    """The window's icon images as C++ arrays of 0xAARRGGBB, one row of an image a line, from
    the top, so that each image reads as the picture it is."""
    lines = [
        "// Generated by tools/make_icon.py, from the drawing of the packaged icons.",
        "// Do not edit by hand, nor let a formatter rewrap it: one row of an image a line.",
        "// clang-format off",
        '#include "FountainIcon.h"',
        "",
    ]
    for size, rows in sorted(images.items()):
        lines.append(f"static const uint32_t pixels{size}[{size * size}] = {{")
        for line in rows:
            lines.append("    " + "".join(f"0x{alpha << 24 | grey * 0x010101:08x},"
                                        for grey, alpha in line))
        lines.append("};")
        lines.append("")
    lines.append(f"const ofIconImage fountainIcon[{len(images)}] = {{")
    for size in sorted(images):
        lines.append(f"    {{{size}, pixels{size}}},")
    lines.append("};")
    return "\n".join(lines) + "\n"


def main():
    folder = os.path.join(ROOT, "packaging", "icons")
    os.makedirs(folder, exist_ok=True)
    images = {size: draw(size) for size in SIZES}
    for size in SIZES:
        with open(os.path.join(folder, f"fountain-{size}.png"), "wb") as out:
            out.write(png(images[size]))
    with open(os.path.join(folder, "fountain.ico"), "wb") as out:
        out.write(ico(images))
    with open(os.path.join(ROOT, "app", "FountainIconData.cpp"), "w") as out:
        out.write(cpp_table({size: images[size] for size in WINDOW_SIZES}))
    web = os.path.join(ROOT, "web", "icons")
    os.makedirs(web, exist_ok=True)
    for size in WEB_SIZES:
        with open(os.path.join(web, f"fountain-{size}.png"), "wb") as out:
            out.write(png(draw(size)))
    with open(os.path.join(web, f"fountain-maskable-{MASKABLE_SIZE}.png"), "wb") as out:
        out.write(png(draw(MASKABLE_SIZE, maskable=True)))


if __name__ == "__main__":
    main()
