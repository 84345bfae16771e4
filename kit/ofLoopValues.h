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
    // The mode the window system was last asked for: a window is made windowed. A request taken
    // back before a frame carried it out leaves nothing to carry out.
    int shownMode = OF_WINDOW;
    // Device pixels per logical pixel (ofDisplayScale.h). The app's sizes and positions are
    // logical pixels; the window's drawable area, the viewport and the drawing are device pixels.
    float displayScale = 1;
    // The fewest device pixels the window system asks each pixel of the text to cover, placement
    // included (ofTextScale): a page, whose user reads CSS pixels, asks for the whole device
    // pixels one CSS pixel covers. 1 asks for nothing beyond the display's scale.
    float smallestTextScale = 1;
    int windowedWidth = 0;  // logical pixels; given back on return from full screen
    int windowedHeight = 0;
    // Position recorded when going full screen; nothing where the window system keeps it.
    std::optional<ofWindowPosition> windowedPosition = ofWindowPosition{-1, -1};
    // Whether the window is where the user left it: windowed, and reported back at its windowed
    // size since it last went full screen. A press of F that comes while a window manager is
    // still carrying out the last switch would otherwise read a place the switch passes through.
    bool isWindowedSettled = true;
    int width = 0;  // logical pixels; the current drawable size, replaced by every reshape
    int height = 0;
    int deviceWidth = 0;  // the same in device pixels, as the window system reports it
    int deviceHeight = 0;
    int frameCount = 0;         // display steps completed, held at INT_MAX once it gets there
    int framesSinceResize = 0;  // display steps since the last reshape
    bool isPacingOn = false;
    int millisecondsPerFrame = 0;
    int previousStamp = 0;             // elapsed milliseconds taken by the last idle step
    float frameRate = 60;              // smoothed frames per second
    float previousFrameSeconds = 0;    // elapsed seconds at the last frame-rate update
    bool isScreenSetupEnabled = true;  // pixel coordinates set up before each draw
};
