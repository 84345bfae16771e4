#include "ofFullscreen.h"

#include "ofAppBaseWindow.h"
#include "ofDisplayScale.h"

namespace {

bool isAtWindowedSize(const ofLoopValues& loop, int deviceWidth, int deviceHeight) {
    return deviceWidth == ofDevicePixels(loop.windowedWidth, loop.displayScale) &&
           deviceHeight == ofDevicePixels(loop.windowedHeight, loop.displayScale);
}

// A window whose size has changed since it was last reported is being moved by the window
// system (a manager fitting it into a frame moves and resizes it at once), and one standing in
// for its frame is about to be: its place then is one it passes through, not the user's.
void rememberPlace(ofLoopValues& loop, const std::optional<ofWindowPlace>& place) {
    if (!place) {
        loop.windowedPosition = std::nullopt;
    } else if (!place->isStandingInForItsFrame && place->width == loop.deviceWidth &&
               place->height == loop.deviceHeight) {
        loop.windowedPosition = place->position;
    }
}

void askForWindowedPlace(const ofLoopValues& loop, ofAppBaseWindow& window) {
    window.reshape(ofDevicePixels(loop.windowedWidth, loop.displayScale),
                   ofDevicePixels(loop.windowedHeight, loop.displayScale));
    if (loop.windowedPosition) window.moveTo(*loop.windowedPosition);
}

}  // namespace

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
        if (loop.isWindowedSettled) rememberPlace(loop, window.windowPlace());
        loop.isWindowedSettled = false;
        window.enterFullscreen();
    } else {
        askForWindowedPlace(loop, window);
    }
}

void ofNoteDrawableSize(ofLoopValues& loop) {
    if (loop.windowMode == OF_WINDOW && !loop.isModeChangePending &&
        isAtWindowedSize(loop, loop.deviceWidth, loop.deviceHeight)) {
        loop.isWindowedSettled = true;
    }
}

void ofRestoreWindowedPlace(ofLoopValues& loop, ofAppBaseWindow& window) {
    if (loop.shownMode != OF_WINDOW) return;
    const std::optional<ofWindowPlace> place = window.windowPlace();
    if (!place || isAtWindowedSize(loop, place->width, place->height)) return;
    // Full screen asked for meanwhile goes ahead, from the place before.
    loop.isWindowedSettled = false;
    if (loop.windowMode == OF_WINDOW) askForWindowedPlace(loop, window);
}
