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
