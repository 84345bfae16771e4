#pragma once

#include <cstdint>

constexpr int OF_RAND_MAX = 32767;

constexpr double ofRadiansPerDegree = 0.017453292519943295;  // π / 180

// The kit's generator: the classic 15-bit linear congruential sequence, the same on every
// platform, so a seeded run launches the same particles everywhere.
void ofSeedRandom(uint32_t seed);
int ofRandomInt();  // 0 .. OF_RAND_MAX

// A uniform draw in [min(x, y), max(x, y)). Equal bounds return x without using the generator;
// reversed bounds are swapped. Every intermediate is a float.
float ofRandom(float x, float y);
