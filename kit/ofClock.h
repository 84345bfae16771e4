#pragma once

#include <cstdint>

// The platform's clock and sleep; one file per platform implements them.

// The system's millisecond tick counter: monotonic, wrapping at 2^32 like any 32-bit tick count.
uint32_t ofTickCountMillis();

// Blocks the thread for `milliseconds` (≤ 0 returns at once); never spins.
void ofSleepMillis(int milliseconds);

// Milliseconds from `base` to `now` as a signed 32-bit difference, so a counter that wrapped
// in between still gives the short forward interval.
inline int ofMillisBetween(uint32_t base, uint32_t now) { return static_cast<int32_t>(now - base); }
