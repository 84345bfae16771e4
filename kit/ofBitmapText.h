#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ofBitmapFont.h"

// Where ofDrawBitmapString puts each glyph of `text` when the baseline's left end is at
// pixel-coordinate point (x, y) of a width × height viewport. `place` gets each glyph drawn
// with the bottom-left pixel of its cell in window terms: `column` from the left, `row` from
// the bottom. The pen stands on pixel (⌊x⌋, ⌊height − y⌋) and moves right by each glyph's
// width; a newline moves it down 13.6 pixels (the running total truncated) and back to x.
// Other control bytes and bytes ≥ 128 are skipped without moving it. A line whose pen point
// lies outside the viewport is left out whole.
void ofLayOutBitmapString(
    const std::string& text, float x, float y, int width, int height,
    const std::function<void(const ofBitmapGlyph&, int column, int row)>& place);

// The same on a display of `scale` device pixels per logical pixel (ofDisplayScale.h), in a
// viewport of width × height device pixels: the point (x, y) and the newlines' 13.6 are logical
// pixels, taken to device pixels by ofTextPlacementScale and then down to the pixel they lie in;
// each glyph's pixels are blocks of ofTextBlockSize device pixels, so a glyph advances 8 blocks
// and its cell's bottom lies 3 blocks below the baseline. At scale 1 it is the layout above.
void ofLayOutBitmapString(
    const std::string& text, float x, float y, int width, int height, float scale,
    const std::function<void(const ofBitmapGlyph&, int column, int row)>& place);

// One glyph of a string as the layout placed it: the bottom-left pixel of its cell, `column`
// from the left of the viewport and `row` from its bottom.
struct ofPlacedGlyph {
    const ofBitmapGlyph* glyph;
    int column;
    int row;
    int block = 1;  // device pixels per side of each of the glyph's pixels
};

// A glyph's rows with each of its pixels made a block × block square, as glBitmap takes a bitmap:
// rows from the bottom, each `block` bytes wide (8 × block bits, most significant bit leftmost),
// OF_BITMAP_GLYPH_HEIGHT × block rows. At block 1 they are the glyph's own rows.
std::vector<unsigned char> ofBlockGlyphRows(const ofBitmapGlyph& glyph, int block);

// Calls ink(column, row) for every device pixel a placed glyph inks, in the same window terms:
// each set bit of a glyph row (most significant bit leftmost, rows from the bottom of the cell)
// as a block × block square.
template <typename Ink>
void ofForEachInkedPixel(const ofPlacedGlyph& placed, Ink&& ink) {
    const int block = placed.block;
    for (int k = 0; k < OF_BITMAP_GLYPH_HEIGHT; ++k) {
        const unsigned char bits = placed.glyph->rows[k];
        for (int bit = 0; bit < 8; ++bit) {
            if (!((bits >> (7 - bit)) & 1)) continue;
            for (int dy = 0; dy < block; ++dy) {
                for (int dx = 0; dx < block; ++dx) {
                    ink(placed.column + bit * block + dx, placed.row + k * block + dy);
                }
            }
        }
    }
}
