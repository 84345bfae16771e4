#include "ofMath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "KitStateGuard.h"
#include "RandomSeeds.h"

namespace {

using ofRandomIntTest = KitStateTest;
using ofRandomTest = KitStateTest;

TEST_F(ofRandomIntTest, FollowsTheClassic15BitSequence) {
    // The well-known first values of this generator seeded with 1.
    ofSeedRandom(1);
    for (int expected : {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}) {
        EXPECT_EQ(ofRandomInt(), expected);
    }
}

TEST_F(ofRandomIntTest, StaysWithin15Bits) {
    ofSeedRandom(12345);
    int lowest = OF_RAND_MAX, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const int r = ofRandomInt();
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, OF_RAND_MAX);
}

TEST_F(ofRandomTest, MapsTheDrawOntoTheHalfOpenRange) {
    struct Case {
        float x, y;
        int r;
        float expected;
    };
    const Case cases[] = {
        {3, 6, 0, 3.0f},                             // r = 0 gives the low bound
        {3, 6, 16384, 4.5f},                         // the middle
        {3, 6, 32767, 3.0f + 3.0f * 32767 / 32768},  // just short of high
        {6, 3, 0, 3.0f},                             // reversed bounds are swapped
        {-110, -70, 16384, -90.0f},                  // the straight-up launch direction
        {-70, -110, 32767, -110.0f + 40.0f * 32767 / 32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "uniform(" << c.x << ", " << c.y << ") with r = " << c.r);
        seedForNextDraw(c.r);
        const float value = ofRandom(c.x, c.y);
        EXPECT_EQ(value, c.expected);
        EXPECT_LT(value, std::max(c.x, c.y));
    }
}

TEST_F(ofRandomTest, NeverReachesHighEvenWhenRoundingCould) {
    // With a wide range the float product r·d could round up to d; the 2^-15 scale keeps the
    // sum below high for every draw.
    for (int r : {32767, 32766}) {
        seedForNextDraw(r);
        EXPECT_LT(ofRandom(0.0f, 1.0f), 1.0f);
    }
}

TEST_F(ofRandomTest, EqualBoundsReturnTheBoundWithoutADraw) {
    ofSeedRandom(1);
    EXPECT_EQ(ofRandom(4.5f, 4.5f), 4.5f);
    EXPECT_EQ(ofRandomInt(), 41) << "the generator moved";
}

}  // namespace
