#include "ofFrameTiming.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ios>
#include <vector>

namespace {

ofLoopValues pacedLoop(int frameCount, int previousStamp) {
    ofLoopValues loop;
    ofApplyFrameRateCap(loop, 30);
    loop.frameCount = frameCount;
    loop.previousStamp = previousStamp;
    return loop;
}

TEST(ofPacingSleepMillisTest, SleepsTheRestOfThe33MillisecondBudget) {
    struct Case {
        int elapsed;
        std::optional<int> sleep;
    };
    const Case cases[] = {
        {0, 33},  {10, 23}, {32, 1}, {33, 0}, {34, std::nullopt}, {40, std::nullopt},
        {-5, 38},  // a clock that went back still never sleeps past one budget plus the gap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elapsed << " ms elapsed");
        const ofLoopValues loop = pacedLoop(5, 1000);
        EXPECT_EQ(ofPacingSleepMillis(loop, 1000 + c.elapsed), c.sleep);
    }
}

TEST(ofPacingSleepMillisTest, CountsAcrossTheWrapOfTheElapsedMilliseconds) {
    // 24.8 days in, the signed elapsed reading wraps from INT_MAX to INT_MIN.
    const ofLoopValues loop = pacedLoop(5, INT_MAX - 4);
    EXPECT_EQ(ofPacingSleepMillis(loop, INT_MIN + 5), 23);
    EXPECT_EQ(ofPacingSleepMillis(loop, INT_MIN + 40), std::nullopt);
}

TEST(ofMillisBetweenTest, TheTickCounterWrapsAt2To32) {
    EXPECT_EQ(ofMillisBetween(1000, 1033), 33);
    EXPECT_EQ(ofMillisBetween(0xFFFFFFF0u, 0x10u), 32);
    EXPECT_EQ(ofMillisBetween(0x10u, 0xFFFFFFF0u), -32);
}

TEST(ofPacingSleepMillisTest, NeverSleepsBeforeTheFirstFrameOrWithPacingOff) {
    EXPECT_EQ(ofPacingSleepMillis(pacedLoop(0, 0), 10), std::nullopt);
    ofLoopValues uncapped = pacedLoop(5, 0);
    ofApplyFrameRateCap(uncapped, 0);
    EXPECT_EQ(ofPacingSleepMillis(uncapped, 10), std::nullopt);
}

TEST(ofApplyFrameRateCapTest, SetsBudgetPacingAndFigure) {
    ofLoopValues loop;
    EXPECT_EQ(loop.frameRate, 60);
    ofApplyFrameRateCap(loop, 30);
    EXPECT_EQ(loop.millisecondsPerFrame, 33);
    EXPECT_TRUE(loop.isPacingOn);
    EXPECT_EQ(loop.frameRate, 30);

    ofApplyFrameRateCap(loop, 0);
    EXPECT_FALSE(loop.isPacingOn);
    EXPECT_EQ(loop.frameRate, 30) << "a cap of 0 leaves the figure alone";
}

// Runs the figure's rule over display steps ending at the given elapsed milliseconds.
float figureAfter(std::initializer_list<int> frameEndsMillis) {
    ofLoopValues loop;
    ofApplyFrameRateCap(loop, 30);
    for (int millis : frameEndsMillis) ofUpdateFrameRate(loop, millis);
    return loop.frameRate;
}

TEST(ofUpdateFrameRateTest, SmoothsTheMeasuredRate) {
    EXPECT_EQ(figureAfter({}), 30.0f);
    EXPECT_NEAR(figureAfter({200}), 27.5f, 1e-5);  // start-up took 0.2 s: 0.9·30 + 0.1·5
    EXPECT_NEAR(figureAfter({100, 133}), 0.9f * 28.0f + 0.1f / 0.033f, 1e-3);
    // Steady 33 ms frames pull the figure to 1000/33.
    ofLoopValues loop;
    ofApplyFrameRateCap(loop, 30);
    for (int frame = 1; frame <= 200; ++frame) ofUpdateFrameRate(loop, frame * 33);
    EXPECT_NEAR(loop.frameRate, 1000.0 / 33, 1e-3);
}

TEST(ofUpdateFrameRateTest, FollowsTheSinglePrecisionRuleBitForBit) {
    // Expected values worked outside this code, in double arithmetic with every single-precision
    // rounding of the rule applied explicitly: t = float(ms / 1000); Δ = t − t_prev in double;
    // r = float(1 / Δ); figure = float(0.9f·figure + 0.1f·r). They are the same whether or not
    // the two weighted terms are rounded before the sum; a clock read in double, an unrounded
    // r or weights of 0.9 and 0.1 in double each change the last bit.
    struct Case {
        std::vector<int> frameEndsMillis;
        float figure;
        const char* why;
    };
    const Case cases[] = {
        {{}, 30.0f, "the cap, before any frame"},
        {{200}, 0x1.b8p+4f, "0.9 × 30 + 0.1 × 5 = 27.5 exactly"},
        {{1}, 0x1.fbfffep+6f, "a 1 ms frame is longer than 10 µs and counts"},
        {{1, 4}, 0x1.274442p+7f, "single-precision clock, rate and weights"},
        {{16384000, 16384033}, 0x1.b4fd02p+4f, "past 2^14 s, 16384.033 s reads as 16384.033203125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ofLoopValues loop;
        ofApplyFrameRateCap(loop, 30);
        for (int millis : c.frameEndsMillis) ofUpdateFrameRate(loop, millis);
        EXPECT_EQ(loop.frameRate, c.figure)
            << std::hexfloat << loop.frameRate << " instead of " << c.figure;
    }
}

TEST(ofUpdateFrameRateTest, KeepsTheFigureWhenTheClockStandsStillOrGoesBack) {
    const float before = figureAfter({500, 533});
    EXPECT_EQ(figureAfter({500, 533, 533}), before);
    EXPECT_EQ(figureAfter({500, 533, 400}), before);
    // The reading is kept either way: the next interval counts from the step that went back.
    EXPECT_NEAR(figureAfter({500, 533, 400, 433}), 0.9f * before + 0.1f / 0.033f, 1e-3);
}

TEST(ofUpdateFrameRateTest, StaysSaneThroughFiveHoursAsTheReadingsCoarsen) {
    // Past 2^14 s a float second has 2 ms steps: 33 ms frames then measure as 31 to 35 ms.
    ofLoopValues loop;
    ofApplyFrameRateCap(loop, 30);
    constexpr int kFiveHoursOfFrames = 5 * 3600 * 1000 / 33;
    float lowest = 1e9f, highest = 0;
    for (int frame = 1; frame <= kFiveHoursOfFrames; ++frame) {
        ofUpdateFrameRate(loop, frame * 33);
        lowest = std::min(lowest, loop.frameRate);
        highest = std::max(highest, loop.frameRate);
    }
    EXPECT_GT(lowest, 28.0f);
    EXPECT_LT(highest, 32.5f);
    EXPECT_NEAR(loop.frameRate, 1000.0f / 33, 1.5f);
}

}  // namespace
