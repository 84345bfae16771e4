#include "ofBitmapText.h"

#include <cmath>

void ofLayOutBitmapString(const std::string& text, float x, float y, int width, int height,
                          const std::function<void(const ofBitmapGlyph&, int, int)>& place) {
    constexpr float kLineHeight = 13.6f;  // pixels
    const float viewportWidth = static_cast<float>(width);
    const float viewportHeight = static_cast<float>(height);
    int column = 0;
    int row = 0;
    bool isPenInside = false;
    auto placePen = [&](float lineY) {
        isPenInside = x >= 0 && x <= viewportWidth && lineY >= 0 && lineY <= viewportHeight;
        column = static_cast<int>(std::floor(x));
        row = static_cast<int>(std::floor(viewportHeight - lineY));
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
            place(glyph, column, row - OF_BITMAP_GLYPH_BASELINE);
            column += glyph.width;
        }
    }
}
