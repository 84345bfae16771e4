#include "ofGraphics.h"

#include <gtest/gtest.h>

#include <ios>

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

}  // namespace
