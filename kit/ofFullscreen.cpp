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
    if (loop.windowMode == OF_FULLSCREEN) {
        loop.windowedPosition = window.windowPosition();
        window.enterFullscreen();
    } else if (loop.frameCount > 0) {
        window.reshape(ofDevicePixels(loop.windowedWidth, loop.displayScale),
                       ofDevicePixels(loop.windowedHeight, loop.displayScale));
        if (loop.windowedPosition) window.moveTo(*loop.windowedPosition);
    }
    // The very first step finds the window as it was created, at the windowed size, with no
    // position to go back to: there is nothing to carry out. Asking for the size again would
    // not be harmless, since the window system applies the request a pass later and would undo
    // a resize the user made in between.
    loop.isModeChangePending = false;
}
