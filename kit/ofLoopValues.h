#pragma once

#include <optional>

#include "ofAppBaseWindow.h"
#include "ofWindowMode.h"

// The frame loop's values: one window per process, so one set, kept in the kit's state
// (ofKit().loop). The shared loop code fills them in; the pure rules beside it read and update
// them, and tests set them directly.
struct ofLoopValues {
    int windowMode = OF_WINDOW;
    bool isModeChangePending = true;
    int windowedWidth = 0;  // pixels; given back on return from full screen
    int windowedHeight = 0;
    // Position recorded when going full screen; nothing where the window system keeps it.
    std::optional<ofWindowPosition> windowedPosition = ofWindowPosition{-1, -1};
    int width = 0;  // pixels; the current drawable size, replaced by every reshape
    int height = 0;
    int frameCount = 0;         // display steps completed, held at INT_MAX once it gets there
    int framesSinceResize = 0;  // display steps since the last reshape
    bool isPacingOn = false;
    int millisecondsPerFrame = 0;
    int previousStamp = 0;             // elapsed milliseconds taken by the last idle step
    float frameRate = 60;              // smoothed frames per second
    float previousFrameSeconds = 0;    // elapsed seconds at the last frame-rate update
    bool isScreenSetupEnabled = true;  // pixel coordinates set up before each draw
};
