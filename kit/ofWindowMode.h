#pragma once

#include "ofLoopValues.h"

// The calls the window-mode rules make down to the window system.
class ofWindowSystem {
public:
    virtual ~ofWindowSystem() = default;
    virtual int windowX() = 0;
    virtual int windowY() = 0;
    virtual void enterFullscreen() = 0;
    virtual void reshape(int width, int height) = 0;
    virtual void moveTo(int x, int y) = 0;
};

// Requests full screen (true) or windowed (false). Only a real change of mode is recorded, and
// it is carried out by the next display step, never here; game mode ignores requests.
void ofRequestFullscreen(ofLoopValues& loop, bool fullscreen);

// Carries out a pending mode change at the start of a display step: full screen remembers the
// window's position first; windowed restores the size read at creation and, once a frame has
// been shown, the remembered position.
void ofApplyPendingWindowMode(ofLoopValues& loop, ofWindowSystem& windows);
