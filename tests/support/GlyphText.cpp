#include "GlyphText.h"

#include "ofBitmapFont.h"

namespace {

// Cell row k (from the bottom) of a glyph at baseline y lies in pixel row y + 2 - k.
constexpr int kCellBottomBelowBaseline = OF_BITMAP_GLYPH_BASELINE - 1;
// Cell rows compared when reading: the printable glyphs' ink rows but the lowest, which only
// the descenders of g, j, p, q and y use. Lines 10 pixels apart share the rows outside this
// band (the line above inks the cell's top rows, the line below its bottom row).
constexpr int kFirstComparedRow = 2;
constexpr int kLastComparedRow = 11;

bool isInked(const ofBitmapGlyph& glyph, int cellRow, int column) {
    return (glyph.rows[cellRow] >> (7 - column)) & 1;
}

}  // namespace

PixelSet overlayInk(const std::string& firstLine, const std::string& secondLine) {
    PixelSet ink = textInk(firstLine, 10, 20);
    const PixelSet second = textInk(secondLine, 10, 30);
    ink.insert(second.begin(), second.end());
    return ink;
}

PixelSet textInk(const std::string& text, int x, int y) {
    PixelSet ink;
    int penX = x;
    for (const char character : text) {
        const ofBitmapGlyph& glyph = ofBitmapFont[static_cast<unsigned char>(character)];
        for (int k = 0; k < OF_BITMAP_GLYPH_HEIGHT; ++k) {
            for (int column = 0; column < 8; ++column) {
                if (isInked(glyph, k, column)) {
                    ink.insert({penX + column, y + kCellBottomBelowBaseline - k});
                }
            }
        }
        penX += glyph.width;
    }
    return ink;
}

PixelSet pixelsOfColor(const XSession::Image& image, uint32_t color) {
    PixelSet found;
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            if (image.at(column, row) == color) found.insert({column, row});
        }
    }
    return found;
}

std::string readText(const XSession::Image& image, uint32_t color, int x, int y) {
    auto cellMatches = [&](const ofBitmapGlyph& glyph, int left) {
        for (int k = kFirstComparedRow; k <= kLastComparedRow; ++k) {
            const int row = y + kCellBottomBelowBaseline - k;
            for (int column = 0; column < 8; ++column) {
                const int pixelX = left + column;
                const bool inImage =
                    row >= 0 && row < image.height && pixelX >= 0 && pixelX < image.width;
                const bool inked = inImage && image.at(pixelX, row) == color;
                if (inked != isInked(glyph, k, column)) return false;
            }
        }
        return true;
    };
    std::string text;
    for (int left = x; left + 8 <= image.width; left += 8) {
        char found = '?';
        for (int code = 32; code < 127; ++code) {
            if (cellMatches(ofBitmapFont[code], left)) {
                found = static_cast<char>(code);
                break;
            }
        }
        text += found;
    }
    return text.substr(0, text.find_last_not_of(' ') + 1);
}
