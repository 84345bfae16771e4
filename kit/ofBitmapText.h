#pragma once

#include <functional>
#include <string>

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

// One glyph of a string as the layout placed it: the bottom-left pixel of its cell, `column`
// from the left of the viewport and `row` from its bottom.
struct ofPlacedGlyph {
    const ofBitmapGlyph* glyph;
    int column;
    int row;
};

// Calls ink(column, row) for every pixel a placed glyph inks, in the same window terms: a set
// bit of a glyph row, most significant bit leftmost, rows from the bottom of the cell.
template <typename Ink>
void ofForEachInkedPixel(const ofPlacedGlyph& placed, Ink&& ink) {
    for (int k = 0; k < OF_BITMAP_GLYPH_HEIGHT; ++k) {
        const unsigned char bits = placed.glyph->rows[k];
        for (int bit = 0; bit < 8; ++bit) {
            if ((bits >> (7 - bit)) & 1) ink(placed.column + bit, placed.row + k);
        }
    }
}
