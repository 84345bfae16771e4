#include "ofBitmapText.h"

#include <gtest/gtest.h>

#include <string>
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

// The glyphs placed for `text` in a 1280 × 720 viewport, named by their character.
std::vector<Placed> layOut(const std::string& text, float x, float y) {
    std::vector<Placed> placed;
    ofLayOutBitmapString(text, x, y, 1280, 720,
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

}  // namespace
