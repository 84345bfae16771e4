#include "ofDisplayScale.h"

#include <gtest/gtest.h>

namespace {

// Screens in device pixels at the scale their system sets, and the scale worked out by hand at
// which a 1280 × 720 window fits whole on each.
struct Screen {
    const char* what;
    int width, height;
    float systemScale;
    float fits;
};

TEST(ofScaleThatFitsTest, KeepsTheSystemsScaleWhereTheWindowFitsElseTheLargestThatFits) {
    const Screen screens[] = {
        {"a desktop at 100 %", 1920, 1080, 1, 1},
        {"a 4K desktop at 200 %", 3840, 2160, 2, 2},
        {"exactly the window at 200 %", 2560, 1440, 2, 2},
        {"a laptop at 175 %", 1920, 1080, 1.75f, 1.5f},
        {"a laptop of 1366 x 768 at 125 %", 1366, 768, 1.25f, 768.0f / 720},
        {"a netbook", 1024, 600, 1, 0.8f},
        {"a phone on its side", 2532, 1170, 3, 1170.0f / 720},
        {"a phone upright", 1170, 2532, 3, 1170.0f / 1280},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.what);
        const float scale =
            ofScaleThatFits(screen.systemScale, screen.width, screen.height, 1280, 720);
        EXPECT_FLOAT_EQ(scale, screen.fits);
        // The window, rounded as the layers make it, is on the screen; full screen, rounded as
        // the kit takes it, is no smaller than the window.
        EXPECT_LE(ofDevicePixels(1280, scale), screen.width);
        EXPECT_LE(ofDevicePixels(720, scale), screen.height);
        EXPECT_GE(ofLogicalPixels(screen.width, scale), 1280);
        EXPECT_GE(ofLogicalPixels(screen.height, scale), 720);
    }
}

TEST(ofScaleThatFitsTest, AScreenOrWindowOfNoSizeLeavesTheSystemsScale) {
    EXPECT_EQ(ofScaleThatFits(1.5f, 0, 0, 1280, 720), 1.5f);
    EXPECT_EQ(ofScaleThatFits(1.5f, 1024, 600, 0, 0), 1.5f);
}

// The text's scale worked out by hand: the larger of the display's and the least the window
// system asks for.
TEST(ofTextScaleTest, IsTheDisplaysScaleButNeverBelowTheSmallestAskedFor) {
    struct Case {
        const char* what;
        float displayScale;
        float smallestTextScale;
        float textScale;
        int block;  // ofTextBlockSize of it: device pixels a side of each font pixel
    };
    const Case cases[] = {
        {"a desktop at 100 %, nothing asked", 1, 1, 1, 1},
        {"a desktop at 200 % asking for 2", 2, 2, 2, 2},
        {"a desktop at 150 % asking for 1", 1.5f, 1, 1.5f, 1},
        {"a 4K desktop at 350 % asking for 3", 3.5f, 3, 3.5f, 3},
        {"a page zoomed out, nothing asked", 0.67f, 1, 1, 1},
        {"a phone upright at 3", 1170.0f / 1280, 3, 3, 3},
        {"a phone upright at 2", 720.0f / 1280, 2, 2, 2},
        {"a window narrower than 1280 at 200 %", 1.6f, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float scale = ofTextScale(c.displayScale, c.smallestTextScale);
        EXPECT_EQ(scale, c.textScale);
        EXPECT_EQ(ofTextBlockSize(scale), c.block);
    }
}

}  // namespace
