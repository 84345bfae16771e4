#include <cstdlib>

#include "ofGlutHost.h"

// A Windows session always has its display. A DISPLAY variable in the environment names an X
// server (Wine passes the one it runs on through), never a Windows display, yet the window
// library would take it for one and warn that it cannot open it: take it out first.
std::string ofOpenDisplay() {
    _putenv("DISPLAY=");
    return {};
}

std::string ofDescribeWindowSystemFault(const std::string& libraryMessage) {
    return "cannot use OpenGL on this display (" + libraryMessage + ")";
}

// Only the thread that owns a window can destroy it, and a close from outside arrives as
// WM_CLOSE, which the window library reports.
float ofDesktopScale() { return 1; }

void ofWatchWindow() {}
bool ofIsWindowDestroyed() { return false; }

// The window library reports the drawable area's corner but moves the frame's, so a window put
// back where it was reported would creep by its border and caption at every return from full
// screen.
bool ofMovesFrameCorner() { return true; }

// Windows' full screen covers the monitor from its corner by itself.
bool ofFullscreenNeedsMoveToCorner() { return false; }
