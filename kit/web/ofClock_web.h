#pragma once

// The page's clock (ofSystemClock() in a web page) and the time of the pass it is in.
//
// A pass runs on an animation frame, and the browser shows what it draws at the frame's time,
// whenever the callback itself got to run. While a pass runs, the clock therefore reads the
// frame's timestamp, the same clock the pacing goes by: every reading of the pass (its stamp,
// the frame-rate figure's time) is the frame's, so the figure follows the intervals between the
// frames the passes drew (never below the pacing's shortest) and not the jitter of late
// callbacks. Outside a pass it reads the page's clock as it runs.
class ofPassTime {
public:
    // From here until destroyed, the clock reads `frameMillis` (the animation frame's
    // timestamp, on the page's performance.now() scale).
    explicit ofPassTime(double frameMillis);
    ~ofPassTime();
    ofPassTime(const ofPassTime&) = delete;
    ofPassTime& operator=(const ofPassTime&) = delete;
};
