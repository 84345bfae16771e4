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
        row = static_cast<int>(std::floor(viewportHeight - penY));
    };

    placePen(y);
    float lineOffset = 0;
    for (const char byte : text) {
        const signed char code = static_cast<signed char>(byte);
        if (code == '\n') {
            lineOffset += kLineHeight;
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
    for (int k = 0; k < OF_BITMAP_GLYPH_HEIGHT; ++k) {
        for (int bit = 0; bit < 8; ++bit) {
            if (!((glyph.rows[k] >> (7 - bit)) & 1)) continue;
            for (int dy = 0; dy < block; ++dy) {
                unsigned char* row = &rows[static_cast<size_t>(k * block + dy) * block];
                for (int dx = 0; dx < block; ++dx) {
                    const int column = bit * block + dx;
                    row[column / 8] |= static_cast<unsigned char>(0x80 >> (column % 8));
                }
            }
        }
    }
    return rows;
}
