/*
 * Checks the font table by its ink: topRow and bottomRow scan a glyph's rows from either end for
 * the first non-zero byte, and the tests hold the results against bands measured from the
 * baseline. Row indices grow upwards, so index 0 is the bottom of the cell. The last test compares
 * two glyphs byte by byte.
 */
#include "ofBitmapFont.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Highest and lowest inked cell rows of a glyph (cell row 3 is the first above the baseline);
// -1 for a blank glyph.
int topRow(const ofBitmapGlyph& glyph) {
    for (int k = OF_BITMAP_GLYPH_HEIGHT - 1; k >= 0; --k) {
        if (glyph.rows[k]) return k;
    }
    return -1;
}
int bottomRow(const ofBitmapGlyph& glyph) {
    for (int k = 0; k < OF_BITMAP_GLYPH_HEIGHT; ++k) {
        if (glyph.rows[k]) return k;
    }
    return -1;
}

// The baseline constant is itself the first row above the baseline, hence + 8 for the ninth: 3 + 8
// = 11, the top row of the F below.
constexpr int kNinthRowAbove = OF_BITMAP_GLYPH_BASELINE + 8;
constexpr int kSixthRowAbove = OF_BITMAP_GLYPH_BASELINE + 5;
constexpr int kFirstRowBelow = OF_BITMAP_GLYPH_BASELINE - 1;
constexpr int kSecondRowBelow = OF_BITMAP_GLYPH_BASELINE - 2;

TEST(ofBitmapFontTest, EveryRecordIs8WideAndPrintableInkStaysInItsBand) {
    static_assert(sizeof(ofBitmapGlyph) == 15);
    for (int code = 0; code < 256; ++code) EXPECT_EQ(ofBitmapFont[code].width, 8) << code;
    for (int code = 33; code < 127; ++code) {
        SCOPED_TRACE(testing::Message() << "glyph '" << static_cast<char>(code) << "'");
        const ofBitmapGlyph& glyph = ofBitmapFont[code];
        EXPECT_EQ(glyph.rows[0], 0) << "the bottom row is empty";
        // A blank glyph gives -1 and fails here, so each character from 33 to 126 must have ink.
        EXPECT_GE(bottomRow(glyph), kSecondRowBelow);
        EXPECT_LE(topRow(glyph), kNinthRowAbove);
    }
}

TEST(ofBitmapFontTest, CapitalsAndDigitsAreNineRowsHighAndDescendersDropBelow) {
    struct Group {
        std::string glyphs;
        int top, bottom;  // cell rows; -1 leaves that end unchecked
    };
    // Q is kept out of the first group because its tail drops below the baseline; i and t are in
    // no group, so only the band test limits their height.
    const Group groups[] = {
        {"ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789bdfhkl", kNinthRowAbove, OF_BITMAP_GLYPH_BASELINE},
        {"acemnorsuvwxz", kSixthRowAbove, OF_BITMAP_GLYPH_BASELINE},
        {".,:;Q_", -1, kFirstRowBelow},
        {"gjpqy", -1, kSecondRowBelow},
    };
    for (const Group& group : groups) {
        for (char c : group.glyphs) {
            SCOPED_TRACE(testing::Message() << "glyph '" << c << "'");
            const ofBitmapGlyph& glyph = ofBitmapFont[static_cast<unsigned char>(c)];
            if (group.top >= 0) {
                EXPECT_EQ(topRow(glyph), group.top);
            }
            EXPECT_EQ(bottomRow(glyph), group.bottom);
        }
    }
}

TEST(ofBitmapFontTest, SpaceAndDeleteAreBlank) {
    for (int code : {32, 127}) {
        EXPECT_EQ(topRow(ofBitmapFont[code]), -1) << code;
    }
}

TEST(ofBitmapFontTest, GlyphsMatchTheFixedFontsShapes) {
    // Spot checks against the source font's bitmaps, bottom row first.
    const unsigned char capitalF[] = {0,    0,    0,    0x40, 0x40, 0x40, 0x40,
                                      0x78, 0x40, 0x40, 0x40, 0x7e, 0,    0};
    // The lower dot fills rows 2 to 4, which is why the colon belongs to the group ending at
    // kFirstRowBelow.
    const unsigned char colon[] = {0, 0, 0x10, 0x38, 0x10, 0, 0, 0x10, 0x38, 0x10, 0, 0, 0, 0};
    for (int k = 0; k < OF_BITMAP_GLYPH_HEIGHT; ++k) {
        EXPECT_EQ(ofBitmapFont[static_cast<unsigned char>('F')].rows[k], capitalF[k])
            << "row " << k;
        EXPECT_EQ(ofBitmapFont[static_cast<unsigned char>(':')].rows[k], colon[k]) << "row " << k;
    }
}

}  // namespace
