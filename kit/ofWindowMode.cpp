/*
 * Splits a mode change in two: a request only records the wanted mode and raises a flag, and the
 * apply step later makes the window calls and lowers it. Both leave game mode alone.
 */
#include "ofWindowMode.h"

#include "ofLoopValues.h"
#include "ofWindowSystem.h"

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

void ofApplyPendingWindowMode(ofLoopValues& loop, ofWindowSystem& windows) {
    if (loop.windowMode == OF_GAME_MODE || !loop.isModeChangePending) return;
    if (loop.windowMode == OF_FULLSCREEN) {
        // Read before entering full screen, while the window still has the place that moveTo later
        // puts it back to.
        loop.windowedX = windows.windowX();
        loop.windowedY = windows.windowY();
        windows.enterFullscreen();
    } else {
        windows.reshape(loop.windowedWidth, loop.windowedHeight);
        // The very first step only confirms the created size; there is no position to go back to.
        if (loop.frameCount > 0) windows.moveTo(loop.windowedX, loop.windowedY);
    }
    loop.isModeChangePending = false;
}
