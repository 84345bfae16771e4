/*
 * Pins the exact text of the two status lines, so a changed label, spacing or digit count fails
 * here.
 */
#include "StatusOverlay.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusOverlayTest, FrameRateLineShowsTheFloatWithSevenDecimals) {
    EXPECT_EQ(frameRateLine(30), "FPS: 30.0000000");
    EXPECT_EQ(frameRateLine(29.5f), "FPS: 29.5000000");
    EXPECT_EQ(frameRateLine(27.2f), "FPS: 27.2000008");  // the float's exact value shows
    EXPECT_EQ(frameRateLine(9.5f), "FPS: 9.5000000");
    EXPECT_EQ(frameRateLine(120.25f), "FPS: 120.2500000");
}

TEST(StatusOverlayTest, ParticleCountLineShowsAllDigits) {
    // Digits come without grouping or padding: a million is seven plain digits, and zero still
    // prints.
    EXPECT_EQ(particleCountLine(0), "Particles: 0");
    EXPECT_EQ(particleCountLine(1234), "Particles: 1234");
    EXPECT_EQ(particleCountLine(1000000), "Particles: 1000000");
    EXPECT_EQ(particleCountLine(-7), "Particles: -7");
}

}  // namespace
