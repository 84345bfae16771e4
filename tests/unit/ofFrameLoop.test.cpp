#include "ofFrameLoop.h"

#include <gtest/gtest.h>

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
        {0, 33}, {10, 23}, {32, 1}, {33, 0}, {34, std::nullopt}, {40, std::nullopt},
        {-5, 38},  // a clock that went back still never sleeps past one budget plus the gap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elapsed << " ms elapsed");
        const ofLoopValues loop = pacedLoop(5, 1000);
        EXPECT_EQ(ofPacingSleepMillis(loop, 1000 + c.elapsed), c.sleep);
    }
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

TEST(ofUpdateFrameRateTest, KeepsTheFigureWhenTheClockStandsStillOrGoesBack) {
    const float before = figureAfter({500, 533});
    EXPECT_EQ(figureAfter({500, 533, 533}), before);
    EXPECT_EQ(figureAfter({500, 533, 400}), before);
    // The reading is kept either way: the next interval counts from the step that went back.
    EXPECT_NEAR(figureAfter({500, 533, 400, 433}), 0.9f * before + 0.1f / 0.033f, 1e-3);
}

TEST(ofUpdateFrameRateTest, StaysSaneWhenLongRunsCoarsenTheReadings) {
    // Past 2^14 s a float second has 2 ms steps: 33 ms frames measure as 32 or 34 ms.
    ofLoopValues loop;
    ofApplyFrameRateCap(loop, 30);
    const int start = 5 * 3600 * 1000;  // five hours in
    ofUpdateFrameRate(loop, start);
    for (int frame = 1; frame <= 1000; ++frame) {
        ofUpdateFrameRate(loop, start + frame * 33);
        ASSERT_GT(loop.frameRate, 25.0f) << "frame " << frame;
        ASSERT_LT(loop.frameRate, 35.0f) << "frame " << frame;
    }
}

}  // namespace
