#pragma once

#include <cmath>
#include <cstdlib>

// The scale the test list set the run's display to (FOUNTAIN_TEST_DISPLAY_SCALE: 1.5 for a
// desktop at 150 %), or 1 for an unscaled one: what the program's pixels are read back at.
inline float testDisplayScale() {
    const char* scale = std::getenv("FOUNTAIN_TEST_DISPLAY_SCALE");
    return scale == nullptr ? 1.0f : std::strtof(scale, nullptr);
}

// A length of `logicalPixels` on that display, in device pixels.
inline int devicePixels(int logicalPixels) {
    return static_cast<int>(std::lround(logicalPixels * testDisplayScale()));
}
