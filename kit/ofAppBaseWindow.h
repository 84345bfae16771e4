#pragma once

class ofBaseApp;

// A window layer the kit can run an app in. One window per process.
class ofAppBaseWindow {
public:
    virtual ~ofAppBaseWindow() = default;

    // Creates the window at width × height pixels in `windowMode` (OF_WINDOW or OF_FULLSCREEN)
    // with a current GL context, and records its size in the loop values.
    virtual void setupOpenGL(int width, int height, int windowMode) = 0;

    // Takes over the main thread: hooks up the window's events, hands `app` to the kit's shared
    // code (ofStartApp) and runs the frame loop. Never returns.
    virtual void runAppViaInfiniteLoop(ofBaseApp* app) = 0;

    // Asks for swap interval 1 (or 0); silently does nothing where the driver can't.
    virtual void setVerticalSync(bool isEnabled) = 0;
};
