/*
 * Gives the loop its POSIX clock and sleeper, each one object made on first use.
 */
#include <time.h>

#include <cerrno>

#include "ofPlatform.h"

namespace {

class MonotonicClock : public ofLoopClock {
public:
    uint32_t tickCountMillis() override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Multiplied in 64 bits; the return keeps the low 32, so the count wraps after about 49.7
        // days.
        const uint64_t millis = static_cast<uint64_t>(now.tv_sec) * 1000u + now.tv_nsec / 1000000;
        return static_cast<uint32_t>(millis);
    }
};

}  // namespace

ofLoopClock& ofSystemClock() {
    static MonotonicClock clock;
    return clock;
}

namespace {

class NanosleepSleeper : public ofLoopSleeper {
public:
    void sleepMillis(int milliseconds) override {
        if (milliseconds <= 0) return;
        // 1500 ms becomes 1 s and 500000000 ns: nanosleep rejects a full second in the
        // nanoseconds.
        timespec remaining{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
        // A signal may cut the sleep short; finish the rest rather than shortening the frame.
        while (nanosleep(&remaining, &remaining) == -1 && errno == EINTR) {
        }
    }
};

}  // namespace

ofLoopSleeper& ofSystemSleeper() {
    static NanosleepSleeper sleeper;
    return sleeper;
}
