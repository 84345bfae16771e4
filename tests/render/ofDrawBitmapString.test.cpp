/*
 * Draws text and the status overlay in the real window and compares the inked pixels, picked out
 * by colour, with the sets that the glyph helpers predict. The tests cover placement across window
 * sizes, lines that start outside the window, text over a particle, newlines and control bytes,
 * the pixel store settings, and agreement with freeglut's own font. The macro has to precede the
 * GL headers, since it makes them declare glWindowPos2i.
 */
#define GL_GLEXT_PROTOTYPES
#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Colors.h"
#include "GlyphText.h"
#include "ParticleEmitter.h"
#include "RenderWindow.h"
#include "StatusOverlay.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofKitState.h"

namespace {

XSession::Image drawText(const std::string& text, float x, float y) {
    return RenderWindow::instance().frame([&] {
        ofSetHexColor(kOverlayColor);
        ofDrawBitmapString(text, x, y);
    });
}

// The overlay of a frame with `count` particles and the figure at `framesPerSecond`.
XSession::Image drawOverlay(float framesPerSecond, int count) {
    // No colour is set here: the overlay has to choose kOverlayColor itself, or pixelsOfColor
    // finds none of its ink.
    return RenderWindow::instance().frame([&] { drawStatusOverlay(framesPerSecond, count); });
}

// The first set is taken by value, so the caller's own set is left unchanged.
PixelSet unite(PixelSet a, const PixelSet& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Ink rows and columns of a set of pixels.
struct Extent {
    // The starting values are beyond any pixel, so the first one replaces all four; an empty set
    // keeps left greater than right.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
Extent extentOf(const PixelSet& pixels) {
    Extent extent;
    for (auto [x, y] : pixels) {
        extent.left = std::min(extent.left, x);
        extent.right = std::max(extent.right, x);
        extent.top = std::min(extent.top, y);
        extent.bottom = std::max(extent.bottom, y);
    }
    return extent;
}

PixelSet inRow(const PixelSet& pixels, int row) {
    PixelSet found;
    for (auto pixel : pixels) {
        if (pixel.second == row) found.insert(pixel);
    }
    return found;
}

using ofDrawBitmapStringTest = RenderTest;

TEST_F(ofDrawBitmapStringTest, OverlayInksExactlyItsRowsAndColumns) {
    const auto image = drawOverlay(30, 1234);
    const PixelSet ink = pixelsOfColor(image, kOverlayColor);
    const PixelSet first = textInk("FPS: 30.0000000", 10, 20);
    const PixelSet second = textInk("Particles: 1234", 10, 30);
    ASSERT_TRUE(ink == overlayInk("FPS: 30.0000000", "Particles: 1234"));

    const Extent top = extentOf(first);
    EXPECT_EQ(top.left, 10 + 1);  // F's stem sits one column into its cell
    // The line has 15 characters in cells 8 pixels wide, starting at column 10, so its last
    // possible column is 10 + 120 - 1 = 129.
    EXPECT_LE(top.right, 129);
    EXPECT_EQ(top.top, 11);
    EXPECT_EQ(top.bottom, 20);
    // Row 20 holds only the colon's and the period's dots: columns of cells 3 and 7.
    for (auto [x, y] : inRow(first, 20)) {
        // Integer division turns a column into a cell index: columns 34 to 41 give 3, the colon,
        // and columns 66 to 73 give 7, the period.
        const int cell = (x - 10) / 8;
        EXPECT_TRUE(cell == 3 || cell == 7) << "row 20 inked at column " << x;
    }
    const Extent bottom = extentOf(second);
    // The second line begins on the row right below the first line's last one, so a shift of one
    // row either way would break the expected bounds.
    EXPECT_EQ(bottom.top, 21);
    EXPECT_EQ(bottom.bottom, 30);
    for (auto [x, y] : inRow(second, 30)) {
        EXPECT_EQ((x - 10) / 8, 9) << "row 30 inked at column " << x;
    }
    for (auto pixel : first) EXPECT_EQ(second.count(pixel), 0u) << "both lines ink a pixel";
}

TEST_F(ofDrawBitmapStringTest, PlacementIsExactInEveryWindowSize) {
    // The pen must land on the pixel whatever rounding the projection brings; sweep sizes,
    // odd and even, small and large, for a line shift of one pixel.
    std::vector<std::pair<int, int>> sizes = {
        {1280, 720},  {1920, 1080}, {1281, 721}, {640, 480}, {800, 600}, {1024, 768},
        {2560, 1600}, {1366, 768},  {1279, 719}, {131, 31},  {333, 77},  {2047, 1151},
    };
    // The fixed seed repeats the same 40 extra sizes on each run with a given standard library, so
    // a failure can be reproduced.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> width(140, 2560), height(40, 1600);
    for (int i = 0; i < 40; ++i) sizes.emplace_back(width(random), height(random));

    // One expected set serves all the sizes because the smallest, 131 × 31, still holds column 129
    // and row 30, so nothing is clipped.
    const PixelSet expected = overlayInk("FPS: 30.0000000", "Particles: 1234");
    for (auto [w, h] : sizes) {
        ASSERT_TRUE(RenderWindow::instance().resize(w, h)) << w << "x" << h;
        const PixelSet ink = pixelsOfColor(drawOverlay(30, 1234), kOverlayColor);
        EXPECT_TRUE(ink == expected) << "text misplaced in a " << w << "x" << h << " window";
    }
}

TEST_F(ofDrawBitmapStringTest, LineWhoseStartLiesOutsideTheWindowIsMissingWhole) {
    struct Case {
        int width, height;
        bool hasFirst, hasSecond;
    };
    // The lines start at (10, 20) and (10, 30), and a start counts as inside even on the window's
    // bottom edge: height 20 shows the first line and height 19 does not. Width 9 excludes column
    // 10 and so loses both lines, while width 12 keeps both starts and shows just columns 10 and
    // 11 of each.
    const Case cases[] = {
        {1280, 19, false, false}, {1280, 20, true, false}, {1280, 29, true, false},
        {1280, 30, true, true},   {9, 720, false, false},  {12, 720, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " window");
        ASSERT_TRUE(RenderWindow::instance().resize(c.width, c.height));
        const PixelSet ink = pixelsOfColor(drawOverlay(30, 1234), kOverlayColor);
        // Clips a predicted set to the window. Only the right and bottom limits are tested, as the
        // ink begins to the right of column 10 and below row 10.
        auto visible = [&](const PixelSet& pixels) {
            PixelSet inside;
            for (auto [x, y] : pixels) {
                if (x < c.width && y < c.height) inside.insert({x, y});
            }
            return inside;
        };
        PixelSet expected;
        if (c.hasFirst) expected = visible(textInk("FPS: 30.0000000", 10, 20));
        if (c.hasSecond) expected = unite(expected, visible(textInk("Particles: 1234", 10, 30)));
        EXPECT_TRUE(ink == expected) << ink.size() << " pixels inked, expected " << expected.size();
        // Two empty sets would compare equal, so a line expected to be present must also leave
        // some ink.
        if (c.hasFirst) {
            EXPECT_FALSE(ink.empty());
        }
    }
}

TEST_F(ofDrawBitmapStringTest, TextCoversAParticle) {
    // The emitter's own settings are irrelevant here; it only holds the one particle placed by
    // hand below.
    ParticleEmitter emitter(ofxVec2f(), 0, 0, 0, 0, 0);
    emitter.particles.emplace_back(ofxVec2f(40, 20), ofxVec2f(), 15);
    const auto image = RenderWindow::instance().frame([&] {
        // The disc is drawn first, so the text has to paint over it, not the other way round.
        emitter.draw();
        drawStatusOverlay(30, emitter.particleCount());
    });
    const PixelSet text = textInk("FPS: 30.0000000", 10, 20);
    for (auto [x, y] : text) {
        // Distances are measured from pixel centres, and the limit of 13 stays two pixels inside
        // the radius of 15, so only text that surely lies over the disc is checked.
        if (std::hypot(x + 0.5 - 40, y + 0.5 - 20) < 13) {
            EXPECT_EQ(image.at(x, y), kOverlayColor) << "at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(image.at(40, 24), 0xFFFFFFu) << "the disc shows between the strokes";
}

TEST_F(ofDrawBitmapStringTest, NewlinesStepDown13Point6AndControlBytesAreSkipped) {
    struct Case {
        std::string text;
        PixelSet expected;
    };
    // The fraction of the line step is carried, not dropped at each newline: one step gives 50 +
    // 13.6 = 63.6, drawn at 63, and four give 104.4, drawn at 104, where whole steps of 13 would
    // reach only 102. Skipped bytes take no cell, so B directly follows A, but byte 127 fills
    // columns 18 to 25 and moves B to 26. The literals are split before B because it would
    // otherwise be read as another hex digit of the escape.
    const Case cases[] = {
        {"Ag\nBy", unite(textInk("Ag", 10, 50), textInk("By", 10, 63))},
        {"A\n\n\n\nB", unite(textInk("A", 10, 50), textInk("B", 10, 104))},  // 13.6 × 4 → 54
        {"A\x01\x1f\x80\xff"
         "B",
         textInk("AB", 10, 50)},
        {"A\x7f"
         "B",
         unite(textInk("A", 10, 50), textInk("B", 26, 50))},  // 127: a blank cell
        {"\t\r", {}},
    };
    for (const Case& c : cases) {
        const PixelSet ink = pixelsOfColor(drawText(c.text, 10, 50), kOverlayColor);
        EXPECT_TRUE(ink == c.expected) << "text \"" << c.text << "\"";
    }
}

TEST_F(ofDrawBitmapStringTest, DrawsRightWhateverThePixelStoreSaysAndLeavesItAsItFoundIt) {
    const PixelSet expected = textInk("FPS: 30.0", 10, 50);
    XSession::Image image = RenderWindow::instance().frame([] {
        // Each value except the alignment differs from GL's default, so glyphs unpacked without
        // the drawing code's own settings would come out wrong.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_LSB_FIRST, 1);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 2);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 3);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 5);
        ofSetHexColor(kOverlayColor);
        ofDrawBitmapString("FPS: 30.0", 10, 50);
        // The values are read straight after the text is drawn and before the reset below, so they
        // show what the call left behind.
        GLint alignment = 0, lsbFirst = 0, skipRows = 0, skipPixels = 0, rowLength = 0;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        glGetIntegerv(GL_UNPACK_LSB_FIRST, &lsbFirst);
        glGetIntegerv(GL_UNPACK_SKIP_ROWS, &skipRows);
        glGetIntegerv(GL_UNPACK_SKIP_PIXELS, &skipPixels);
        glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
        EXPECT_EQ(alignment, 4);
        EXPECT_EQ(lsbFirst, 1);
        EXPECT_EQ(skipRows, 2);
        EXPECT_EQ(skipPixels, 3);
        EXPECT_EQ(rowLength, 5);
        // These are GL's initial values; the context is shared, so the odd settings would
        // otherwise carry over into later tests.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_LSB_FIRST, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    });
    EXPECT_TRUE(pixelsOfColor(image, kOverlayColor) == expected)
        << "the glyphs were unpacked with the caller's settings";
}

TEST_F(ofDrawBitmapStringTest, GlyphsAreTheWindowLibrarysOwn8By13Font) {
    // freeglut carries its own copy of the X11 misc-fixed 8x13 font, drawn with its own code
    // and data: each glyph at the same pen position must ink the same pixels. Its copy comes
    // from an older release of the font, which drew these few differently (none is in the
    // overlay); ours come from the font files X11 ships today. The grave accent is ours, lowered
    // a row to stay within the band the two overlay lines share.
    const std::string differs = "'*-BD`";
    for (int code = 32; code < 127; ++code) {
        if (differs.find(static_cast<char>(code)) != std::string::npos) continue;
        SCOPED_TRACE(testing::Message()
                     << "glyph '" << static_cast<char>(code) << "' (" << code << ")");
        const std::string text(1, static_cast<char>(code));
        const PixelSet ours = pixelsOfColor(drawText(text, 10, 50), kOverlayColor);
        // The library's glyph gets a frame of its own, so the two sets of ink cannot mix.
        const PixelSet theirs = pixelsOfColor(RenderWindow::instance().frame([&] {
            ofSetHexColor(kOverlayColor);
            // Window positions count from the bottom, so row 50 of a 720-pixel window is 670. The
            // call also latches the current colour for the bitmap, which is why the colour is set
            // first.
            glWindowPos2i(10, ofGetHeight() - 50);
            glutBitmapCharacter(GLUT_BITMAP_8_BY_13, code);
        }),
                                              kOverlayColor);
        EXPECT_TRUE(ours == theirs)
            << ours.size() << " pixels inked, freeglut inks " << theirs.size();
    }
}

}  // namespace
