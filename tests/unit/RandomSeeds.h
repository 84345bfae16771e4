#pragma once

#include <cstdint>

#include "ofMath.h"

// Seeds the kit's generator so that its next value is `r` (0–32767): picks the state whose
// successor holds r in bits 16–30 and runs the step backwards with the multiplier's inverse.
inline void seedForNextDraw(int r) {
    constexpr uint32_t kMultiplier = 214013u;
    constexpr uint32_t kIncrement = 2531011u;
    uint32_t inverse = 1;  // Newton's iteration for the inverse of an odd number mod 2^32
    for (int i = 0; i < 5; ++i) inverse *= 2u - kMultiplier * inverse;
    const uint32_t next = static_cast<uint32_t>(r) << 16;
    ofSeedRandom((next - kIncrement) * inverse);
}
