#pragma once

enum ofWindowMode { OF_WINDOW = 0, OF_FULLSCREEN = 1, OF_GAME_MODE = 2 };

// The frame loop's process-wide state: one window per process, so one set of values. The GLUT
// window fills it in; the pure rules beside it read and update it, and tests set it directly.
struct ofLoopValues {
    int windowMode = OF_WINDOW;
    bool isModeChangePending = true;
    int windowedWidth = 0;  // pixels; given back on return from full screen
    int windowedHeight = 0;
    int windowedX = -1;  // pixels; position recorded when going full screen
    int windowedY = -1;
    int width = 0;  // pixels; the current drawable size, replaced by every reshape
    int height = 0;
    int frameCount = 0;  // display steps completed
    int framesSinceResize = 0;
    bool isPacingOn = false;
    int millisecondsPerFrame = 0;
    int previousStamp = 0;           // elapsed milliseconds taken by the last idle step
    float frameRate = 60;            // smoothed frames per second
    float previousFrameSeconds = 0;  // elapsed seconds at the last frame-rate update
    bool isScreenSetupEnabled = true;
};

// The one instance. Reset to defaults when a window is set up.
ofLoopValues& ofLoop();
