#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "XSession.h"

// Pixels as (column, row) from the window's top-left.
using PixelSet = std::set<std::pair<int, int>>;

// The pixels the kit's bitmap font inks for `text` (printable ASCII only) with the baseline's
// left end at pixel-coordinate point (x, y).
PixelSet textInk(const std::string& text, int x, int y);

// The pixels the status overlay inks for its two lines: the first with its baseline from
// (10, 20), the second from (10, 30).
PixelSet overlayInk(const std::string& firstLine, const std::string& secondLine);

// The pixels of `image` that hold exactly `color`.
PixelSet pixelsOfColor(const XSession::Image& image, uint32_t color);

// Reads back a line of text drawn in `color` with its baseline's left end at (x, y), one
// 8-pixel cell at a time matched against the font; '?' for a cell that matches no glyph.
// Trailing blank cells are dropped.
std::string readText(const XSession::Image& image, uint32_t color, int x, int y);
