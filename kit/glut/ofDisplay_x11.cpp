#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <string>

#include "ofGlutHost.h"
#include "ofPlatform.h"

namespace {

// The kit's own connection to the X server, beside the window library's, and what it knows
// of the window through it.
struct DisplayWatch {
    Display* display = nullptr;
    std::string name;  // as DISPLAY gives it
    Window window = 0;
    bool isWindowDestroyed = false;
    XErrorHandler defaultErrorHandler = nullptr;
};

DisplayWatch& watch() {
    static DisplayWatch state;
    return state;
}

// Xlib's own handler prints a paragraph about the lost connection, then runs every exit
// handler, whose clean-up talks to the dead server and prints more. Nothing is left to clean
// up on the display: say what happened and leave at once.
int onConnectionLost(Display*) {
    ofInputWindowSystemFault("lost the connection to the X display \"" + watch().name + "\"");
}

// Once someone else has destroyed the window, requests about it fail (the window library's
// drawing, its clean-up at exit): that is the destruction reaching us, not a fault to print.
int onProtocolError(Display* display, XErrorEvent* error) {
    DisplayWatch& state = watch();
    if (state.window != 0 && (state.isWindowDestroyed || error->resourceid == state.window)) {
        state.isWindowDestroyed = true;
        return 0;
    }
    return state.defaultErrorHandler(display, error);
}

bool rootSupports(Display* display, const char* hint) {
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    const Atom wanted = XInternAtom(display, hint, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                           &type, &format, &count, &remaining, &data) == Success &&
        type == XA_ATOM && data != nullptr) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
    }
    if (data != nullptr) XFree(data);
    return found;
}

bool isChildOfRoot(Display* display, Window window) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
    if (children != nullptr) XFree(children);
    return parent == root;
}

}  // namespace

std::string ofOpenDisplay() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        return "no X display: DISPLAY is not set; it must name a running X server (run the "
               "program from a desktop session, or under xvfb-run)";
    }
    Display* display = XOpenDisplay(name);
    if (display == nullptr) {
        return std::string("cannot open the X display \"") + name +
               "\": DISPLAY must name a running X server that lets this user connect";
    }
    DisplayWatch& state = watch();
    state.display = display;
    state.name = name;
    XSetIOErrorHandler(onConnectionLost);
    state.defaultErrorHandler = XSetErrorHandler(onProtocolError);
    return {};
}

std::string ofDescribeWindowSystemFault(const std::string& libraryMessage) {
    return "the X display \"" + watch().name + "\" offers no OpenGL this program can use (" +
           libraryMessage + ")";
}

void ofWatchWindow() {
    DisplayWatch& state = watch();
    state.window = glXGetCurrentDrawable();
    XSelectInput(state.display, state.window, StructureNotifyMask);
    // By default a window manager takes a requested position as that of its frame's corner,
    // so a window put back where its drawable area was would move by the frame's size.
    // Static gravity says the position is the drawable area's own.
    XSizeHints* hints = XAllocSizeHints();
    long supplied = 0;
    XGetWMNormalHints(state.display, state.window, hints, &supplied);
    hints->flags |= PWinGravity;
    hints->win_gravity = StaticGravity;
    XSetWMNormalHints(state.display, state.window, hints);
    XFree(hints);
    XSync(state.display, False);
}

bool ofIsWindowDestroyed() {
    DisplayWatch& state = watch();
    while (state.display != nullptr && XPending(state.display) > 0) {
        XEvent event;
        XNextEvent(state.display, &event);
        if (event.type == DestroyNotify && event.xdestroywindow.window == state.window) {
            state.isWindowDestroyed = true;
        }
    }
    return state.isWindowDestroyed;
}

// Static gravity (ofWatchWindow) makes a requested position the drawable area's own.
bool ofMovesFrameCorner() { return false; }

bool ofFullscreenNeedsMoveToCorner() {
    // Without a window manager that does full screen, freeglut resizes the window itself and
    // moves it by its offset inside its parent: right inside a frame, but on the bare root
    // that offset is the window's position, and it lands as far off the corner as it was.
    const DisplayWatch& state = watch();
    return !rootSupports(state.display, "_NET_WM_STATE_FULLSCREEN") &&
           isChildOfRoot(state.display, state.window);
}
