#pragma once

// The page's pacing. A browser calls the loop once per display refresh (its animation frames)
// and the loop must never block, so instead of sleeping out the budget the page runs a pass
// only on a refresh at or after the pass's deadline. A pass sets the next deadline one budget
// after its own, so a pass that ran late is made up by the next one instead of pushing it a
// whole refresh further (50 ms instead of 33 at 60 Hz). No more than ofLatenessMadeUpMillis
// (half a 60 Hz refresh) is made up: a refresh that comes later still moves the deadline on
// from itself less that much, which absorbs refreshes that land a little early and keeps a
// stall from banking time for passes back to back. Passes therefore come at least a budget
// less that apart: 25 ms at a budget of 33.

#include "ofLoopValues.h"

constexpr double ofLatenessMadeUpMillis = 8;

class ofRefreshPacer {
public:
    // Whether the refresh at `refreshMillis` (the refreshes' own clock) runs a pass: always
    // before the first frame or with pacing off; otherwise when it comes at or after the
    // pass's deadline, which it then moves on.
    bool takeRefresh(const ofLoopValues& loop, double refreshMillis);

private:
    double passDeadline_ = 0;  // milliseconds on the refreshes' clock
};
