#include "ofRefreshPacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ofFrameTiming.h"

namespace {

// The passes an animation-frame loop runs on refreshes every `period` milliseconds from 0 for
// `duration`, paced at 30 a second; `late` adds milliseconds to chosen refreshes.
std::vector<double> passTimes(double period, double duration,
                              const std::vector<std::pair<int, double>>& late = {}) {
    ofLoopValues loop;
    ofApplyFrameRateCap(loop, 30);
    ofRefreshPacer pacer;
    std::vector<double> passes;
    for (int refresh = 0; refresh * period < duration; ++refresh) {
        double time = refresh * period;
        for (const auto& [which, delay] : late) {
            if (which == refresh) time += delay;
        }
        if (pacer.takeRefresh(loop, time)) {
            passes.push_back(time);
            ofCountFrame(loop.frameCount);
        }
    }
    return passes;
}

constexpr double kShortestInterval = 33 - ofLatenessMadeUpMillis - 1e-9;

std::vector<double> intervals(const std::vector<double>& times) {
    std::vector<double> between;
    for (size_t i = 1; i < times.size(); ++i) between.push_back(times[i] - times[i - 1]);
    return between;
}

TEST(ofRefreshPacerTest, RunsEverySecondRefreshAt60Hertz) {
    const std::vector<double> passes = passTimes(1000.0 / 60, 10000);
    ASSERT_EQ(passes.size(), 300u);
    for (const double interval : intervals(passes)) EXPECT_NEAR(interval, 1000.0 / 30, 1e-9);
}

TEST(ofRefreshPacerTest, KeepsTheBudgetOnAverageAtOtherRefreshRates) {
    for (const double hertz : {50.0, 59.94, 75.0, 120.0, 144.0, 165.0, 240.0}) {
        SCOPED_TRACE(testing::Message() << hertz << " Hz");
        const double period = 1000 / hertz;
        const std::vector<double> between = intervals(passTimes(period, 20000));
        double sum = 0;
        for (const double interval : between) {
            // Never earlier than the budget less what is made up; never a refresh late.
            EXPECT_GE(interval, kShortestInterval);
            EXPECT_LT(interval, std::max(33.0, period) + period);
            sum += interval;
        }
        // Only the first deadline, set before the first frame, may come early.
        const double count = static_cast<double>(between.size());
        EXPECT_GE(sum, 33 * count - ofLatenessMadeUpMillis);
        EXPECT_LT(sum / count, 33 + period);
    }
}

TEST(ofRefreshPacerTest, ALateRefreshDoesNotPushTheNextPass) {
    // Refresh 40 is 5 ms late (a busy page): the pass runs then, and the next one still on
    // refresh 42, not 44 (50 ms on).
    const double period = 1000.0 / 60;
    const std::vector<double> passes = passTimes(period, 1000, {{40, 5}});
    const auto late = std::find(passes.begin(), passes.end(), 40 * period + 5);
    ASSERT_NE(late, passes.end());
    EXPECT_EQ(*(late + 1), 42 * period);
}

TEST(ofRefreshPacerTest, AStallBanksNoTimeForPassesBackToBack) {
    // Refresh 30 arrives 300 ms late; the refreshes after it are on time again.
    const std::vector<double> passes = passTimes(1000.0 / 60, 2000, {{30, 300}});
    for (const double interval : intervals(passes)) EXPECT_GE(interval, kShortestInterval);
}

TEST(ofRefreshPacerTest, RunsEveryRefreshBeforeTheFirstFrameAndWithPacingOff) {
    ofLoopValues loop;
    ofApplyFrameRateCap(loop, 30);
    ofRefreshPacer pacer;
    EXPECT_TRUE(pacer.takeRefresh(loop, 0));
    EXPECT_TRUE(pacer.takeRefresh(loop, 1)) << "no frame shown yet";
    loop.frameCount = 1;
    EXPECT_FALSE(pacer.takeRefresh(loop, 2));
    EXPECT_FALSE(pacer.takeRefresh(loop, 1 - 8 + 33 - 0.001));
    EXPECT_TRUE(pacer.takeRefresh(loop, 1 - 8 + 33)) << "on the deadline";

    ofApplyFrameRateCap(loop, 0);
    for (const double time : {3.0, 3.0, 4.0}) EXPECT_TRUE(pacer.takeRefresh(loop, time));
}

}  // namespace
