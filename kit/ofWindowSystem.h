#pragma once

#include <cstdint>

// The calls the kit's shared loop makes down to the platform, one interface per side: the
// window system, the clock and the frame's GL set-up. A window layer supplies the first; the
// other two have real implementations in the kit, and tests put fakes in their place.

class ofWindowSystem {
public:
    virtual ~ofWindowSystem() = default;
    // Position of the window on the desktop, in the window system's own terms, so that moveTo
    // with the same values puts it back where it was.
    virtual int windowX() = 0;
    virtual int windowY() = 0;
    virtual void enterFullscreen() = 0;
    virtual void reshape(int width, int height) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void swapBuffers() = 0;
    // Asks for one display step soon; several requests before it runs give one step.
    virtual void postRedisplay() = 0;
};

class ofLoopClock {
public:
    virtual ~ofLoopClock() = default;
    // The system's millisecond tick count, wrapping at 2^32.
    virtual uint32_t tickCountMillis() = 0;
    // Blocks for `milliseconds` (0 returns at once).
    virtual void sleepMillis(int milliseconds) = 0;
};

class ofFrameRenderer {
public:
    virtual ~ofFrameRenderer() = default;
    virtual void setViewport(int width, int height) = 0;
    virtual void clearToBackground() = 0;
    // Pixel coordinates for a width × height drawable: (0, 0) top left, y down.
    virtual void setupScreen(int width, int height) = 0;
};

// The real clock and renderer, which the kit uses unless a test replaces them.
ofLoopClock& ofSystemClock();
ofFrameRenderer& ofGLRenderer();
