/*
 * Places a string's characters on the pixel grid and enlarges single glyphs into bitmaps. The
 * layout stores nothing: it hands each glyph to the caller's function as it reaches it, so the
 * caller decides whether to draw or gather.
 */
#include "ofBitmapText.h"

#include <cmath>

#include "ofDisplayScale.h"

void ofLayOutBitmapString(const std::string& text, float x, float y, int width, int height,
                          const std::function<void(const ofBitmapGlyph&, int, int)>& place) {
    ofLayOutBitmapString(text, x, y, width, height, 1, place);
}

void ofLayOutBitmapString(const std::string& text, float x, float y, int width, int height,
                          float scale,
                          const std::function<void(const ofBitmapGlyph&, int, int)>& place) {
    constexpr float kLineHeight = 13.6f;  // logical pixels
    const float placement = ofTextPlacementScale(scale);
    // Spacing follows the fractional scale but glyph size only whole blocks: at 1.5, lines lie
    // 20.4 device pixels apart while glyphs stay 8 wide.
    const int block = ofTextBlockSize(scale);
    const float viewportWidth = static_cast<float>(width);
    const float viewportHeight = static_cast<float>(height);
    const float penX = x * placement;
    int column = 0;
    int row = 0;
    bool isPenInside = false;
    auto placePen = [&](float lineY) {
        const float penY = lineY * placement;
        isPenInside = penX >= 0 && penX <= viewportWidth && penY >= 0 && penY <= viewportHeight;
        column = static_cast<int>(std::floor(penX));
        // y runs down and rows run up, hence the subtraction.
        row = static_cast<int>(std::floor(viewportHeight - penY));
    };

    placePen(y);
    float lineOffset = 0;
    for (const char byte : text) {
        // Signed whatever the platform's plain char is, so bytes from 128 up turn negative and
        // fail the test for printable codes below.
        const signed char code = static_cast<signed char>(byte);
        if (code == '\n') {
            lineOffset += kLineHeight;
            // Truncating the total, not each step, gives offsets 13, 27, 40.
            placePen(y + static_cast<int>(lineOffset));
        } else if (code > 31 && isPenInside) {
            const ofBitmapGlyph& glyph = ofBitmapFont[static_cast<unsigned char>(code)];
            place(glyph, column, row - OF_BITMAP_GLYPH_BASELINE * block);
            column += glyph.width * block;
        }
    }
}

std::vector<unsigned char> ofBlockGlyphRows(const ofBitmapGlyph& glyph, int block) {
    std::vector<unsigned char> rows(static_cast<size_t>(OF_BITMAP_GLYPH_HEIGHT) * block * block);
    // The glyph inked at the corner of a bitmap of its own, `block` bytes a row.
    ofForEachInkedPixel({&glyph, 0, 0, block}, [&](int column, int row) {
        // At block 2, column 10 is bit 0x20 of the row's second byte.
        rows[static_cast<size_t>(row) * block + column / 8] |=
            static_cast<unsigned char>(0x80 >> (column % 8));
    });
    return rows;
}
