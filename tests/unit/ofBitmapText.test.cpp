#include "ofBitmapText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Placed {
    char character;
    int column;
    int row;
    bool operator==(const Placed& other) const {
        return character == other.character && column == other.column && row == other.row;
    }
};

std::ostream& operator<<(std::ostream& out, const Placed& placed) {
    return out << "'" << placed.character << "' at (" << placed.column << ", " << placed.row << ")";
}

// The glyphs placed for `text` in a viewport of 1280 × 720 logical pixels at `scale`, named by
// their character.
std::vector<Placed> layOut(const std::string& text, float x, float y, float scale = 1) {
    std::vector<Placed> placed;
    const int width = static_cast<int>(std::lround(1280 * scale));
    const int height = static_cast<int>(std::lround(720 * scale));
    ofLayOutBitmapString(text, x, y, width, height, scale,
                         [&](const ofBitmapGlyph& glyph, int column, int row) {
                             const int code = static_cast<int>(&glyph - ofBitmapFont);
                             placed.push_back({static_cast<char>(code), column, row});
                         });
    return placed;
}

// Rows count from the bottom: the pen at y = 20 stands on row 720 − 20 = 700, and a cell's
// bottom row is 3 below the baseline.
TEST(ofLayOutBitmapStringTest, PutsEachCellOnThePensPixelsAndAdvances8) {
    EXPECT_EQ(layOut("FPS", 10, 20),
              (std::vector<Placed>{{'F', 10, 697}, {'P', 18, 697}, {'S', 26, 697}}));
    // Fractions go down to the pixel the point lies in.
    EXPECT_EQ(layOut("a", 10.7f, 20.5f), (std::vector<Placed>{{'a', 10, 696}}));
}

TEST(ofLayOutBitmapStringTest, NewlinesMoveDown13Point6PixelsTruncatedFromTheStart) {
    // 13.6 → 13, 27.2 → 27, 40.8 → 40: the total is truncated, not each step.
    EXPECT_EQ(
        layOut("a\nb\nc\nd", 10, 20),
        (std::vector<Placed>{{'a', 10, 697}, {'b', 10, 684}, {'c', 10, 670}, {'d', 10, 657}}));
}

TEST(ofLayOutBitmapStringTest, SkipsControlBytesAndBytesFrom128WithoutMoving) {
    EXPECT_EQ(
        layOut("a\tb\x7f"
               "c\xe9"
               "d",
               0, 20),
        (std::vector<Placed>{
            {'a', 0, 697}, {'b', 8, 697}, {'\x7f', 16, 697}, {'c', 24, 697}, {'d', 32, 697}}));
}

TEST(ofLayOutBitmapStringTest, LeavesOutALineWhosePenIsOutsideTheViewport) {
    EXPECT_TRUE(layOut("a", -0.5f, 20).empty());
    EXPECT_TRUE(layOut("a", 1280.5f, 20).empty());
    EXPECT_TRUE(layOut("a", 10, 720.5f).empty());
    // On the edges the pen is inside.
    EXPECT_EQ(layOut("a", 1280, 720), (std::vector<Placed>{{'a', 1280, -3}}));
    EXPECT_EQ(layOut("a", 0, 0), (std::vector<Placed>{{'a', 0, 717}}));
    // The next line comes back in.
    EXPECT_EQ(layOut("a\nb", 10, -5), (std::vector<Placed>{{'b', 10, 709}}));
}

// Worked by hand: device pen (⌊x·s'⌋, ⌊H − y·s'⌋) with s' the scale but at least 1, blocks of
// ⌊s⌋ (at least 1) device pixels, the cell 3 blocks below the baseline, 8 blocks of advance.
TEST(ofLayOutBitmapStringTest, OnAScaledDisplayPlacesOnDevicePixelsInBlocks) {
    struct Case {
        float scale;
        std::vector<Placed> firstLine;   // "FP" at (10, 20)
        std::vector<Placed> secondLine;  // "a" at (10, 30)
    };
    const Case cases[] = {
        // At 1, as ever.
        {1, {{'F', 10, 697}, {'P', 18, 697}}, {{'a', 10, 687}}},
        // 1.5: 1920 × 1080, the place × 1.5, blocks of 1.
        {1.5f, {{'F', 15, 1047}, {'P', 23, 1047}}, {{'a', 15, 1032}}},
        // 2: 2560 × 1440, the place × 2, blocks of 2: 16 apart, the cell 6 below the baseline.
        {2, {{'F', 20, 1394}, {'P', 36, 1394}}, {{'a', 20, 1374}}},
        // 2.5: 3200 × 1800, blocks of 2 still.
        {2.5f, {{'F', 25, 1744}, {'P', 41, 1744}}, {{'a', 25, 1719}}},
        // 3: blocks of 3.
        {3, {{'F', 30, 2091}, {'P', 54, 2091}}, {{'a', 30, 2061}}},
        // 0.67: 858 × 482, whole glyphs at scale 1's distances from the corner, so the lines
        // stay 10 rows apart rather than 6.7, and the second below the first.
        {0.67f, {{'F', 10, 459}, {'P', 18, 459}}, {{'a', 10, 449}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale);
        EXPECT_EQ(layOut("FP", 10, 20, c.scale), c.firstLine);
        EXPECT_EQ(layOut("a", 10, 30, c.scale), c.secondLine);
    }
}

TEST(ofLayOutBitmapStringTest, OnAScaledDisplayNewlinesMoveDownTheScaledLine) {
    // 13.6 logical, truncated, then to device pixels: 13 × 2 = 26 at 2, blocks of 2.
    EXPECT_EQ(layOut("a\nb", 10, 20, 2), (std::vector<Placed>{{'a', 20, 1394}, {'b', 20, 1368}}));
}

TEST(ofForEachInkedPixelTest, InksEachSetBitAsABlockOfDevicePixels) {
    // The font's '!' drawn at (100, 200): at block 1 the pixels its rows set, at block 2 each
    // of them as a 2 × 2 square, the glyph twice as far from (100, 200) in both directions.
    const ofBitmapGlyph& glyph = ofBitmapFont[static_cast<unsigned char>('!')];
    std::set<std::pair<int, int>> single, doubled;
    ofForEachInkedPixel({&glyph, 100, 200, 1}, [&](int column, int row) {
        single.insert({column, row});
    });
    ofForEachInkedPixel({&glyph, 100, 200, 2}, [&](int column, int row) {
        doubled.insert({column, row});
    });
    ASSERT_FALSE(single.empty());
    std::set<std::pair<int, int>> expected;
    for (const auto& [column, row] : single) {
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                expected.insert({100 + (column - 100) * 2 + dx, 200 + (row - 200) * 2 + dy});
            }
        }
    }
    EXPECT_EQ(doubled, expected);
    EXPECT_EQ(doubled.size(), 4 * single.size());
}

TEST(ofBlockGlyphRowsTest, IsTheGlyphAtBlock1AndEachPixelASquareAbove) {
    const ofBitmapGlyph& glyph = ofBitmapFont[static_cast<unsigned char>('A')];
    const std::vector<unsigned char> same = ofBlockGlyphRows(glyph, 1);
    EXPECT_EQ(same, std::vector<unsigned char>(glyph.rows, glyph.rows + OF_BITMAP_GLYPH_HEIGHT));
    for (const int block : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "block " << block);
        const std::vector<unsigned char> rows = ofBlockGlyphRows(glyph, block);
        ASSERT_EQ(rows.size(), static_cast<size_t>(OF_BITMAP_GLYPH_HEIGHT * block * block));
        // Bit (x, y) of the big bitmap is bit (x / block, y / block) of the glyph.
        for (int y = 0; y < OF_BITMAP_GLYPH_HEIGHT * block; ++y) {
            for (int x = 0; x < 8 * block; ++x) {
                const bool big = (rows[y * block + x / 8] >> (7 - x % 8)) & 1;
                const bool small = (glyph.rows[y / block] >> (7 - x / block)) & 1;
                ASSERT_EQ(big, small) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

}  // namespace
