/*
 * Decides at each refresh whether a pass runs, carrying a single deadline from one call to the
 * next.
 */
#include "ofRefreshPacing.h"

#include <algorithm>

bool ofRefreshPacer::takeRefresh(const ofLoopValues& loop, double refreshMillis) {
    const bool isPaced = loop.isPacingOn && loop.frameCount > 0;
    if (isPaced && refreshMillis < passDeadline_) return false;
    const double budget = loop.isPacingOn ? loop.millisecondsPerFrame : 0;
    const double earliestBase = refreshMillis - ofLatenessMadeUpMillis;
    // With a budget of 33 and a deadline of 100, a refresh at 120 gives max(100, 112) + 33 = 145.
    const double base = isPaced ? std::max(passDeadline_, earliestBase) : earliestBase;
    passDeadline_ = base + budget;
    return true;
}
