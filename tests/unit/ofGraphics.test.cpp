#include "ofGraphics.h"

#include <gtest/gtest.h>

#include <ios>
#include <vector>

#include "KitStateGuard.h"
#include "ofDrawing.h"
#include "ofKitState.h"
#include "ofScreenTransforms.h"

namespace {

TEST(ofGraphicsTest, UnitCircleFollowsTheFloatAngleRuleBitForBit) {
    // Worked outside this code: θ_0 = 0 and θ_k+1 = float(θ_k + float(2π/22)), then the
    // cosine and sine of each float θ_k, exactly rounded to float (worked in double and
    // rounded; the code's float cos and sin must give the same). An angle summed in double, a
    // step of 2π/22 in double, or another resolution each change some of these bits.
    const float expected[OF_CIRCLE_RESOLUTION][2] = {
        {0x1p+0f, 0.0f},
        {0x1.eb42aap-1f, 0x1.207e8p-2f},
        {0x1.aeb8c8p-1f, 0x1.14cedep-1f},
        {0x1.4f49eap-1f, 0x1.82f19ap-1f},
        {0x1.a9629p-2f, 0x1.d1bb48p-1f},
        {0x1.2375fap-3f, 0x1.fac9ep-1f},
        {-0x1.2375f6p-3f, 0x1.fac9ep-1f},
        {-0x1.a9628ep-2f, 0x1.d1bb48p-1f},
        {-0x1.4f49e6p-1f, 0x1.82f19ep-1f},
        {-0x1.aeb8c6p-1f, 0x1.14cee4p-1f},
        {-0x1.eb42a8p-1f, 0x1.207e92p-2f},
        {-0x1p+0f, 0x1.a22168p-22f},
        {-0x1.eb42aep-1f, -0x1.207e6p-2f},
        {-0x1.aeb8d4p-1f, -0x1.14cecep-1f},
        {-0x1.4f49fap-1f, -0x1.82f18cp-1f},
        {-0x1.a962bp-2f, -0x1.d1bb42p-1f},
        {-0x1.23764ep-3f, -0x1.fac9dep-1f},
        {0x1.237592p-3f, -0x1.fac9e4p-1f},
        {0x1.a9625ap-2f, -0x1.d1bb54p-1f},
        {0x1.4f49dp-1f, -0x1.82f1bp-1f},
        {0x1.aeb8b6p-1f, -0x1.14cefep-1f},
        {0x1.eb429ep-1f, -0x1.207ecap-2f},
    };
    const ofUnitCircle& circle = ofGetUnitCircle();
    for (int k = 0; k < OF_CIRCLE_RESOLUTION; ++k) {
        SCOPED_TRACE(testing::Message() << "vertex " << k);
        EXPECT_EQ(circle.cosines[k], expected[k][0]) << std::hexfloat << circle.cosines[k];
        EXPECT_EQ(circle.sines[k], expected[k][1]) << std::hexfloat << circle.sines[k];
    }
}

// A backend that keeps the glyphs it is handed.
class GlyphKeepingDrawing : public ofDrawing {
public:
    void setUp() override {}
    void setColor(float, float, float) override {}
    void addDisc(float, float, float) override {}
    void drawOutline(float, float, float) override {}
    void setViewport(int, int) override {}
    void setScreen(int, int) override {}
    void clear(const float (&)[4]) override {}
    void addGlyphs(const std::vector<ofPlacedGlyph>& glyphs) override {
        kept.insert(kept.end(), glyphs.begin(), glyphs.end());
    }
    void flush() override {}
    std::vector<ofPlacedGlyph> kept;
};

using ofDrawBitmapStringTest = KitStateTest;

// Worked by hand: the text's scale s is the display's but at least the smallest the window
// system asks for; the pen at (⌊10·s⌋, ⌊H − 20·s⌋) for s at least 1, blocks of ⌊s⌋, the cell
// 3 blocks below the baseline, 8 blocks of advance.
TEST_F(ofDrawBitmapStringTest, LaysOutAtTheDisplaysScaleButNeverBelowTheSmallestAskedFor) {
    struct Case {
        const char* what;
        float displayScale;
        float smallestTextScale;
        int width, height;  // the viewport, device pixels
        int block;
        int column, nextColumn, row;  // of "F" and "P" at (10, 20)
    };
    const Case cases[] = {
        {"a desktop at 100 %", 1, 1, 1280, 720, 1, 10, 18, 697},
        {"a desktop at 200 %, asking for 2", 2, 2, 2560, 1440, 2, 20, 36, 1394},
        {"a desktop at 200 %, asking for nothing", 2, 1, 2560, 1440, 2, 20, 36, 1394},
        // 1170 × 658 at 3 per CSS pixel: ⌊658 − 20⌋ − 3 unasked, ⌊658 − 60⌋ − 9 asked.
        {"a phone at 3, asking for nothing", 1170.0f / 1280, 1, 1170, 658, 1, 10, 18, 635},
        {"a phone at 3, asking for 3", 1170.0f / 1280, 3, 1170, 658, 3, 30, 54, 589},
        // 720 × 405 at 2: ⌊405 − 40⌋ − 6.
        {"a phone at 2, asking for 2", 720.0f / 1280, 2, 720, 405, 2, 20, 36, 359},
    };
    static GlyphKeepingDrawing drawing;  // outlives the test: the kit keeps pointing at it
    ofUseDrawing(drawing);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ofKitState& kit = ofKit();
        kit.loop.displayScale = c.displayScale;
        kit.loop.smallestTextScale = c.smallestTextScale;
        kit.viewportWidth = c.width;
        kit.viewportHeight = c.height;
        drawing.kept.clear();
        ofDrawBitmapString("FP", 10, 20);
        ASSERT_EQ(drawing.kept.size(), 2u);
        const unsigned char characters[] = {'F', 'P'};
        const int columns[] = {c.column, c.nextColumn};
        for (int k = 0; k < 2; ++k) {
            const ofPlacedGlyph& glyph = drawing.kept[k];
            EXPECT_EQ(glyph.glyph, &ofBitmapFont[characters[k]]);
            EXPECT_EQ(glyph.column, columns[k]) << characters[k];
            EXPECT_EQ(glyph.row, c.row) << characters[k];
            EXPECT_EQ(glyph.block, c.block) << characters[k];
        }
    }
}

}  // namespace
