#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "XSession.h"

// Pixels as (column, row) from the window's top-left.
using PixelSet = std::set<std::pair<int, int>>;

// The pixels the kit's bitmap font inks for `text` (printable ASCII only) with the baseline's
// left end at pixel-coordinate point (x, y). On a display of `scale` device pixels per logical
// pixel, (x, y) is in logical pixels and the set in device pixels: each font pixel a square
// block of n device pixels (n the whole part of the scale, at least 1), the pen on the device
// pixel the point falls in, the point's place taken at scale 1 below 1.
PixelSet textInk(const std::string& text, int x, int y, float scale = 1);

// The pixels the status overlay inks for its two lines: the first with its baseline from
// (10, 20), the second from (10, 30).
PixelSet overlayInk(const std::string& firstLine, const std::string& secondLine, float scale = 1);

// The pixels of `image` that hold exactly `color`.
PixelSet pixelsOfColor(const XSession::Image& image, uint32_t color);

// Reads back a line of text drawn in `color` with its baseline's left end at (x, y), one
// 8-pixel cell at a time matched against the font; '?' for a cell that matches no glyph.
// Trailing blank cells are dropped.
// On a display of `scale`, (x, y) is in logical pixels and the cells are the font's enlarged as
// textInk enlarges them.
std::string readText(const XSession::Image& image, uint32_t color, int x, int y, float scale = 1);
