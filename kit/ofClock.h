#pragma once

#include <cstdint>

// The system's millisecond tick counter: monotonic, wrapping at 2^32 like any 32-bit tick count.
uint32_t ofTickCountMillis();

// Milliseconds from `base` to `now` as a signed 32-bit difference, so a counter that wrapped
// in between still gives the short forward interval.
int ofMillisBetween(uint32_t base, uint32_t now);

// The elapsed-time base, reset just before the app's set-up; every loop timing counts from it.
void ofResetElapsedTimeCounter();
int ofGetElapsedTimeMillis();

// Blocks the thread for `milliseconds` (≤ 0 returns at once); never spins.
void ofSleepMillis(int milliseconds);
