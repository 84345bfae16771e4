#pragma once

// The frame loop's timing rules, pure functions of the loop values: how long the idle step
// sleeps, how the frame-rate figure follows the measured intervals, the frame cap, the frame
// counters.

#include <cstdint>
#include <optional>

#include "ofLoopValues.h"

// How long the idle step sleeps when `nowMillis` have elapsed since the time base: the rest of
// the frame budget counted from the previous stamp (0 when exactly on budget), or nothing when
// the pass ran over, pacing is off, or no frame has been displayed yet.
std::optional<int> ofPacingSleepMillis(const ofLoopValues& loop, int nowMillis);

// The frame-rate figure's update at the end of a display step, `elapsedMillis` after the time
// base: a 0.1-weighted moving average of 1/Δ, left alone when Δ ≤ 10 µs (same millisecond, or
// a clock going back). The reading is always kept as the previous one.
void ofUpdateFrameRate(ofLoopValues& loop, int elapsedMillis);

// The frame cap: a budget of 1000/fps milliseconds (truncated), pacing on, and the figure reset
// to the cap. A cap of 0 turns pacing off and leaves the figure alone.
void ofApplyFrameRateCap(ofLoopValues& loop, float framesPerSecond);

// Adds one frame to a frame counter, holding it at INT_MAX rather than overflowing (after
// 2.3 years at 30 frames a second): the loop only ever asks whether a frame has been shown.
void ofCountFrame(int& counter);

// Milliseconds from `base` to `now` as a signed 32-bit difference, so a counter that wrapped
// in between still gives the short forward interval.
inline int ofMillisBetween(uint32_t base, uint32_t now) { return static_cast<int32_t>(now - base); }
