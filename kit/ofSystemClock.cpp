/*
 * Forwards the loop's clock interface to ofTickCountMillis and ofSleepMillis, through one instance
 * built on first use.
 */
#include "ofClock.h"
#include "ofWindowSystem.h"

namespace {

class SystemClock : public ofLoopClock {
public:
    uint32_t tickCountMillis() override { return ofTickCountMillis(); }
    void sleepMillis(int milliseconds) override { ofSleepMillis(milliseconds); }
};

}  // namespace

ofLoopClock& ofSystemClock() {
    static SystemClock clock;
    return clock;
}
