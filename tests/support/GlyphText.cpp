#include "GlyphText.h"

#include <cmath>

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

// Where a line's glyphs go on a display of some scale, worked from the rule as users see it:
// device pixels per font pixel, and the pen's device column and the device row just below the
// baseline (top-down). A point at y·s lies in the device row ⌈y·s⌉ − 1 counted from the top,
// whether or not y·s is whole, since the window's height is a whole number of device pixels.
struct Pen {
    int block;
    int column;
    int baselineRow;
};

Pen penAt(int x, int y, float scale) {
    const double placement = scale < 1 ? 1.0 : scale;
    return {scale < 2 ? 1 : static_cast<int>(scale), static_cast<int>(std::floor(x * placement)),
            static_cast<int>(std::ceil(y * placement))};
}

// The top-down device row of cell row k's top block row.
int cellRowTop(const Pen& pen, int k) {
    return pen.baselineRow + (kCellBottomBelowBaseline + 1 - k) * pen.block - pen.block;
}

}  // namespace

PixelSet overlayInk(const std::string& firstLine, const std::string& secondLine, float scale) {
    PixelSet ink = textInk(firstLine, 10, 20, scale);
    const PixelSet second = textInk(secondLine, 10, 30, scale);
    ink.insert(second.begin(), second.end());
    return ink;
}

PixelSet textInk(const std::string& text, int x, int y, float scale) {
    const Pen pen = penAt(x, y, scale);
    PixelSet ink;
    int left = pen.column;
    for (const char character : text) {
        const ofBitmapGlyph& glyph = ofBitmapFont[static_cast<unsigned char>(character)];
        for (int k = 0; k < OF_BITMAP_GLYPH_HEIGHT; ++k) {
            for (int column = 0; column < 8; ++column) {
                if (!isInked(glyph, k, column)) continue;
                for (int dy = 0; dy < pen.block; ++dy) {
                    for (int dx = 0; dx < pen.block; ++dx) {
                        ink.insert({left + column * pen.block + dx, cellRowTop(pen, k) + dy});
                    }
                }
            }
        }
        left += glyph.width * pen.block;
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

std::string readText(const XSession::Image& image, uint32_t color, int x, int y, float scale) {
    const Pen pen = penAt(x, y, scale);
    const auto isInkedAt = [&](int column, int row) {
        return row >= 0 && row < image.height && column >= 0 && column < image.width &&
               image.at(column, row) == color;
    };
    // A cell matches when every device pixel of every compared block is as the glyph has it.
    auto cellMatches = [&](const ofBitmapGlyph& glyph, int left) {
        for (int k = kFirstComparedRow; k <= kLastComparedRow; ++k) {
            for (int column = 0; column < 8; ++column) {
                for (int dy = 0; dy < pen.block; ++dy) {
                    for (int dx = 0; dx < pen.block; ++dx) {
                        if (isInkedAt(left + column * pen.block + dx, cellRowTop(pen, k) + dy) !=
                            isInked(glyph, k, column)) {
                            return false;
                        }
                    }
                }
            }
        }
        return true;
    };
    const int cellWidth = 8 * pen.block;
    std::string text;
    for (int left = pen.column; left + cellWidth <= image.width; left += cellWidth) {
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
