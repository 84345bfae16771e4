/*
 * Advances one shared state per draw, so results depend on the seed and the order of calls.
 */
#include "ofMath.h"

#include <utility>

#include "ofKitState.h"

void ofSeedRandom(uint32_t seed) { ofKit().randomState = seed; }

int ofRandomInt() {
    uint32_t& randomState = ofKit().randomState;
    randomState = randomState * 214013u + 2531011u;
    // Low bits of such a generator repeat soonest, so bits 16 to 30 are returned: state 1 becomes
    // 2745024, giving 41.
    return static_cast<int>((randomState >> 16) & OF_RAND_MAX);
}

float ofRandom(float x, float y) {
    if (x == y) return x;
    float low = x;
    float high = y;
    if (low > high) std::swap(low, high);
    const int r = ofRandomInt();
    const float range = high - low;
    const float scaled = static_cast<float>(r) * range;
    // Dividing by OF_RAND_MAX + 1 keeps `high` itself out of reach.
    return low + scaled * (1.0f / 32768.0f);
}
