#include <windows.h>

#include "ofPlatform.h"

namespace {

class MultimediaClock : public ofLoopClock {
public:
    uint32_t tickCountMillis() override { return timeGetTime(); }
};

}  // namespace

ofLoopClock& ofSystemClock() {
    static MultimediaClock clock;
    return clock;
}

namespace {

// Sleep counts in scheduler ticks: at Windows' default timer resolution (15.6 ms) a 23 ms sleep
// comes back after 31. The window library (freeglut) asks for 1 ms resolution
// (timeBeginPeriod) when it starts, so the pacing's whole milliseconds hold.
class TickSleeper : public ofLoopSleeper {
public:
    void sleepMillis(int milliseconds) override {
        if (milliseconds <= 0) return;
        Sleep(static_cast<DWORD>(milliseconds));
    }
};

}  // namespace

ofLoopSleeper& ofSystemSleeper() {
    static TickSleeper sleeper;
    return sleeper;
}
