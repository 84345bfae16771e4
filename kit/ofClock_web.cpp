#include <emscripten.h>

#include <cmath>

#include "ofPlatform.h"

namespace {

class PageClock : public ofLoopClock {
public:
    uint32_t tickCountMillis() override {
        // The page's monotonic clock, in milliseconds since the page loaded.
        return static_cast<uint32_t>(static_cast<uint64_t>(std::floor(emscripten_get_now())));
    }

    // Never waits. A page's loop runs in the browser's own thread, and blocking it would freeze
    // the page, spin a core and still not show the frame any sooner: the page's loop waits for
    // the deadline between animation frames instead (ofTakeRefresh), so by the time a pass
    // asks for the rest of its budget that rest is at most the refresh's slack.
    void sleepMillis(int) override {}
};

}  // namespace

ofLoopClock& ofSystemClock() {
    static PageClock clock;
    return clock;
}
