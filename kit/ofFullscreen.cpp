#include "ofFullscreen.h"

#include "ofAppBaseWindow.h"
#include "ofDisplayScale.h"

void ofRequestFullscreen(ofLoopValues& loop, bool fullscreen) {
    if (loop.windowMode == OF_GAME_MODE) return;
    if (fullscreen && loop.windowMode != OF_FULLSCREEN) {
        loop.windowMode = OF_FULLSCREEN;
        loop.isModeChangePending = true;
    } else if (!fullscreen && loop.windowMode != OF_WINDOW) {
        loop.windowMode = OF_WINDOW;
        loop.isModeChangePending = true;
    }
}

void ofApplyPendingWindowMode(ofLoopValues& loop, ofAppBaseWindow& window) {
    if (loop.windowMode == OF_GAME_MODE || !loop.isModeChangePending) return;
    loop.isModeChangePending = false;
    // The very first step finds the window as it was created, windowed at the windowed size, and
    // a request taken back before a frame carried it out finds the window as it was: there is
    // nothing to carry out. Asking again would not be harmless. The window system applies a
    // size a pass later, over a resize the user made in between; a window sent back to the place
    // remembered before moves from where the user has it since; and freeglut takes a move of a
    // full-screen window for leaving full screen.
    if (loop.windowMode == loop.shownMode) return;
    loop.shownMode = loop.windowMode;
    if (loop.windowMode == OF_FULLSCREEN) {
        if (loop.isWindowedSettled) loop.windowedPosition = window.windowPosition();
        loop.isWindowedSettled = false;
        window.enterFullscreen();
    } else {
        window.reshape(ofDevicePixels(loop.windowedWidth, loop.displayScale),
                       ofDevicePixels(loop.windowedHeight, loop.displayScale));
        if (loop.windowedPosition) window.moveTo(*loop.windowedPosition);
    }
}

void ofNoteDrawableSize(ofLoopValues& loop) {
    if (loop.windowMode == OF_WINDOW && !loop.isModeChangePending &&
        loop.deviceWidth == ofDevicePixels(loop.windowedWidth, loop.displayScale) &&
        loop.deviceHeight == ofDevicePixels(loop.windowedHeight, loop.displayScale)) {
        loop.isWindowedSettled = true;
    }
}
