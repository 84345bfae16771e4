/*
 * Tests whether the X server that DISPLAY names accepts a connection, by opening one and closing
 * it again; an empty result means it did, other text tells the user why not.
 */
#include <X11/Xlib.h>

#include <cstdlib>

#include "ofDisplay.h"

std::string ofPrepareDisplay() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        return "no X display: DISPLAY is not set; it must name a running X server (run the "
               "fountain from a desktop session, or under xvfb-run)";
    }
    Display* display = XOpenDisplay(name);
    if (display == nullptr) {
        return std::string("cannot open the X display \"") + name +
               "\": DISPLAY must name a running X server that lets this user connect";
    }
    XCloseDisplay(display);
    return {};
}
