#include <emscripten.h>

#include <cmath>

#include "ofPlatform.h"

namespace {

// When the page's clock started, in milliseconds since 1970.
EM_JS(double, pageTimeOrigin, (), { return performance.timeOrigin; });

class PageClock : public ofLoopClock {
public:
    // The page's monotonic clock counted from 1970 rather than from the page's load, so that
    // like a desktop tick count it differs from one start to the next (the random draws are
    // seeded from it). It wraps at 2^32 like one too.
    uint32_t tickCountMillis() override {
        const double millis = std::floor(timeOrigin + emscripten_get_now());
        return static_cast<uint32_t>(static_cast<uint64_t>(millis));
    }

private:
    const double timeOrigin = pageTimeOrigin();
};

}  // namespace

ofLoopClock& ofSystemClock() {
    static PageClock clock;
    return clock;
}
