// Preloaded into the program under test (LD_PRELOAD): its monotonic clock stands still, at the
// same moment in every run. The program then seeds its generator alike and its frame-rate
// figure stays at the cap, so two runs draw the same frames, whatever window they draw in and
// however busy the machine is; its pacing still sleeps each pass's budget out in real time.
#include <dlfcn.h>
#include <time.h>

extern "C" int clock_gettime(clockid_t clock, timespec* now) {
    if (clock == CLOCK_MONOTONIC) {
        now->tv_sec = 1000;
        now->tv_nsec = 0;
        return 0;
    }
    using Real = int (*)(clockid_t, timespec*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "clock_gettime"));
    return real(clock, now);
}
