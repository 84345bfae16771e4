/*
 * Computes the loop's pacing and frame-rate figures from stored readings, without touching a clock
 * or sleeping itself.
 */
#include "ofFrameTiming.h"

#include <climits>

std::optional<int> ofPacingSleepMillis(const ofLoopValues& loop, int nowMillis) {
    if (loop.frameCount <= 0 || !loop.isPacingOn) return std::nullopt;
    // The elapsed-millisecond readings wrap after 24.8 days; take the short way round.
    const int elapsed = ofMillisBetween(loop.previousStamp, nowMillis);
    // With a budget of 33 ms, 10 elapsed gives a sleep of 23, and exactly 33 gives 0, which is
    // still a value.
    if (elapsed > loop.millisecondsPerFrame) return std::nullopt;
    return loop.millisecondsPerFrame - elapsed;
}

void ofUpdateFrameRate(ofLoopValues& loop, int elapsedMillis) {
    // Below 10 µs the interval is noise (or negative); skipping it keeps 1/Δ finite.
    constexpr double kShortestIntervalSeconds = 0.00001;
    const float nowSeconds = static_cast<float>(elapsedMillis / 1000.0);
    const double interval = static_cast<double>(nowSeconds) - loop.previousFrameSeconds;
    if (interval > kShortestIntervalSeconds) {
        const float rate = static_cast<float>(1.0 / interval);
        // A figure of 30 and a 50 ms interval (rate 20) give 29.
        loop.frameRate = 0.9f * loop.frameRate + 0.1f * rate;
    }
    // Stored even when the interval was skipped, so after a backward clock the next interval
    // starts from the new reading.
    loop.previousFrameSeconds = nowSeconds;
}

void ofApplyFrameRateCap(ofLoopValues& loop, float framesPerSecond) {
    if (framesPerSecond == 0) {
        loop.isPacingOn = false;
        return;
    }
    loop.isPacingOn = true;
    // 60 frames a second gives 16 ms.
    loop.millisecondsPerFrame = static_cast<int>(1000.0f * (1.0f / framesPerSecond));
    loop.frameRate = framesPerSecond;
}

void ofCountFrame(int& counter) {
    if (counter < INT_MAX) ++counter;
}
