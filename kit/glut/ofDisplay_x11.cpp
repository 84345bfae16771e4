#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "ofGlutHost.h"
#include "ofPlatform.h"
#include "ofXResources.h"

namespace {

// The kit's own connection to the X server, beside the window library's, and what it knows
// of the window through it.
struct DisplayWatch {
    Display* display = nullptr;
    std::string name;  // as DISPLAY gives it
    Window window = 0;
    bool isWindowDestroyed = false;
    bool hasLostKeyboard = false;
    // Where the window is in coming back from full screen (ofNoteWindowedSize): the windowed
    // size asked for, then the frame announced around it, then the manager's first change of
    // the window after that, which may fit it into the frame.
    enum class Phase { windowed, fullscreen, awaitingFrame, awaitingFit } phase = Phase::windowed;
    int windowedWidth = 0, windowedHeight = 0;
    std::vector<unsigned long> frame;  // left, right, top, bottom
    bool hasFitIntoLateFrame = false;
    XErrorHandler defaultErrorHandler = nullptr;
    // A window read that may be gone (probeWindow), and whether the server said so.
    Window probedWindow = 0;
    bool isProbedWindowGone = false;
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
    if (state.probedWindow != 0 && error->resourceid == state.probedWindow) {
        state.isProbedWindowGone = true;
        return 0;
    }
    if (state.window != 0 && (state.isWindowDestroyed || error->resourceid == state.window)) {
        state.isWindowDestroyed = true;
        return 0;
    }
    return state.defaultErrorHandler(display, error);
}

// The 32-bit items of `window`'s property `name` when it has the type `type` (Xlib hands them
// over as longs); none when it is missing or of another type.
std::vector<unsigned long> windowProperty(Display* display, Window window, const char* name,
                                          Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type,
                           &actualType, &format, &count, &remaining, &data) == Success &&
        actualType == type && format == 32 && data != nullptr) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data != nullptr) XFree(data);
    return items;
}

std::vector<unsigned long> rootProperty(Display* display, const char* name, Atom type) {
    return windowProperty(display, DefaultRootWindow(display), name, type);
}

bool rootSupports(Display* display, const char* hint) {
    const std::vector<unsigned long> supported = rootProperty(display, "_NET_SUPPORTED", XA_ATOM);
    const Atom wanted = XInternAtom(display, hint, False);
    return std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

// `window`'s property `name` of type `type`, for a window that may no longer exist: none then.
std::vector<unsigned long> probeWindow(Display* display, Window window, const char* name,
                                       Atom type) {
    DisplayWatch& state = watch();
    state.probedWindow = window;
    state.isProbedWindowGone = false;
    std::vector<unsigned long> items = windowProperty(display, window, name, type);
    state.probedWindow = 0;
    return state.isProbedWindowGone ? std::vector<unsigned long>{} : items;
}

// Whether the check window the root names (`named`) is a running window manager's: a running
// one names the same window on that window too. One that has exited leaves the root's property
// behind (openbox, fluxbox, IceWM, i3 and xfwm4 do), naming a window that is gone.
bool isRunningManagers(Display* display, const std::vector<unsigned long>& named) {
    return named.size() == 1 &&
           probeWindow(display, named[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == named;
}

std::vector<unsigned long> namedCheckWindow(Display* display) {
    return rootProperty(display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
}

// Whether a window manager runs on the screen: every current one announces itself.
bool hasWindowManager(Display* display) {
    return isRunningManagers(display, namedCheckWindow(display));
}

// The window library's start reads the check window the root names, and ends the process when
// that window is gone. An exited manager's property is no manager, so it goes, with the server
// grabbed so that a manager starting meanwhile keeps the one it sets.
void forgetExitedWindowManager(Display* display) {
    XGrabServer(display);
    if (const std::vector<unsigned long> named = namedCheckWindow(display);
        !named.empty() && !isRunningManagers(display, named)) {
        XDeleteProperty(display, DefaultRootWindow(display),
                        XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False));
    }
    XUngrabServer(display);
    XSync(display, False);
}

// The border and title bar the window manager announces around the window (left, right, top,
// bottom), when it has any (a window in full screen has none).
std::vector<unsigned long> frameAround(Display* display, Window window) {
    std::vector<unsigned long> extents =
        windowProperty(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    const auto isSide = [](unsigned long side) { return side != 0; };
    if (extents.size() != 4 || std::none_of(extents.begin(), extents.end(), isSide)) return {};
    return extents;
}

// How much wider and taller than the window its announced frame is.
std::pair<long, long> frameSpan(const DisplayWatch& state) {
    return {static_cast<long>(state.frame[0] + state.frame[1]),
            static_cast<long>(state.frame[2] + state.frame[3])};
}

// Follows the window's return from full screen through one event of the watch's: the frame
// announced, then the manager's first change of the window's size or place after it, which is
// the late fit when it leaves the windowed size less the frame.
void followReturn(DisplayWatch& state, const XEvent& event) {
    using Phase = DisplayWatch::Phase;
    if (event.type == PropertyNotify && state.phase == Phase::awaitingFrame &&
        event.xproperty.atom == XInternAtom(state.display, "_NET_FRAME_EXTENTS", False)) {
        state.frame = frameAround(state.display, state.window);
        if (!state.frame.empty()) state.phase = Phase::awaitingFit;
    } else if (event.type == ConfigureNotify && event.xconfigure.window == state.window &&
               state.phase == Phase::awaitingFit) {
        state.phase = Phase::windowed;
        const auto [across, down] = frameSpan(state);
        state.hasFitIntoLateFrame = event.xconfigure.width == state.windowedWidth - across &&
                                    event.xconfigure.height == state.windowedHeight - down;
    }
}

// Runs `step` with the process's standard error caught, and returns what was written there as
// one line (each line's end becomes "; "). Xlib prints some of its faults itself, the server's
// reason for a refused connection among them; the program's own line about the fault takes
// them in instead, so the user reads one line. Where nothing can catch the writes, `step`
// runs as it is and nothing is returned.
template <typename Step>
std::string catchingStandardError(const Step& step) {
    std::fflush(stderr);
    const int caught = memfd_create("xlib-messages", MFD_CLOEXEC);
    const int saved = caught < 0 ? -1 : dup(STDERR_FILENO);
    if (saved < 0 || dup2(caught, STDERR_FILENO) < 0) {
        if (saved >= 0) close(saved);
        if (caught >= 0) close(caught);
        step();
        return {};
    }
    step();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text;
    char buffer[512];
    ssize_t count = 0;
    for (off_t at = 0; (count = pread(caught, buffer, sizeof buffer, at)) > 0; at += count) {
        text.append(buffer, static_cast<size_t>(count));
    }
    close(caught);
    std::string joined;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
            line.pop_back();
        }
        if (!line.empty()) joined += (joined.empty() ? "" : "; ") + line;
        start = end + 1;
    }
    return joined;
}

// What the desktop knows the window by: its class, which a dock matches to the menu entry
// (the program's name, and the same capitalised, by X's convention for a class); its process
// and machine, by which it groups or ends it; the icon shown beside it. freeglut names the
// process only when a window manager ran as it started, and the class never. The title stays
// the empty one the window was created with.
void describeWindow(Display* display, Window window, const ofWindowRequest& request) {
    if (!request.programName.empty()) {
        std::string instance = request.programName, className = request.programName;
        className[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(className[0])));
        XClassHint hint{instance.data(), className.data()};
        XSetClassHint(display, window, &hint);
    }
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) == 0) {
        char* hosts[] = {host};
        XTextProperty machine;
        if (XStringListToTextProperty(hosts, 1, &machine)) {
            XSetWMClientMachine(display, window, &machine);
            XFree(machine.value);
            // Xlib takes 32-bit items as longs.
            const long pid = static_cast<long>(getpid());
            XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False),
                            XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&pid), 1);
        }
    }
    // Each image as its width, its height, then its pixels; all in one property.
    std::vector<long> icon;
    for (int i = 0; i < request.iconImages; ++i) {
        const ofIconImage& image = request.icon[i];
        icon.push_back(image.size);
        icon.push_back(image.size);
        icon.insert(icon.end(), image.pixels, image.pixels + image.size * image.size);
    }
    if (!icon.empty()) {
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<const unsigned char*>(icon.data()),
                        static_cast<int>(icon.size()));
    }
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
    DisplayWatch& state = watch();
    if (state.display != nullptr) return {};
    Display* display = nullptr;
    const std::string xlibSays = catchingStandardError([&] { display = XOpenDisplay(name); });
    if (display == nullptr) {
        return std::string("cannot open the X display \"") + name +
               "\": " + (xlibSays.empty() ? "" : xlibSays + "; ") +
               "DISPLAY must name a running X server that lets this user connect";
    }
    state.display = display;
    state.name = name;
    XSetIOErrorHandler(onConnectionLost);
    state.defaultErrorHandler = XSetErrorHandler(onProtocolError);
    forgetExitedWindowManager(display);
    return {};
}

float ofDesktopScale() {
    // Xlib reads the root window's resources when it connects; a desktop sets them before its
    // programs start, and toolkits read them once too.
    const char* resources = XResourceManagerString(watch().display);
    return ofScaleFromXResources(resources == nullptr ? "" : resources).value_or(1.0f);
}

std::string ofDescribeWindowSystemFault(const std::string& libraryMessage) {
    return "the X display \"" + watch().name + "\" offers no OpenGL this program can use (" +
           libraryMessage + ")";
}

void ofWatchWindow(const ofWindowRequest& request) {
    DisplayWatch& state = watch();
    state.window = glXGetCurrentDrawable();
    // A held key's auto-repeat as presses alone, which the kit takes for the key still held,
    // instead of a release and a press each time, which are a new press.
    XkbSetDetectableAutoRepeat(glXGetCurrentDisplay(), True, nullptr);
    XSelectInput(state.display, state.window,
                 StructureNotifyMask | FocusChangeMask | PropertyChangeMask);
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
    describeWindow(state.display, state.window, request);
    // freeglut makes a window it is not told where to put at (-1, -1), for a window manager to
    // place; with none, that leaves its top row and left column off the screen.
    if (!hasWindowManager(state.display)) XMoveWindow(state.display, state.window, 0, 0);
    XSync(state.display, False);
}

// An X11 desktop has one scale for every monitor.
void ofFollowWindowScale() {}

void ofReadWindowSystemEvents() {
    DisplayWatch& state = watch();
    // While the window comes back from full screen, everything the server has sent up to now:
    // the window library's connection may already have reported a change of size that the
    // manager made after announcing the frame, and a place read then is not the user's.
    if (state.display != nullptr && (state.phase == DisplayWatch::Phase::awaitingFrame ||
                                     state.phase == DisplayWatch::Phase::awaitingFit)) {
        XSync(state.display, False);
    }
    while (state.display != nullptr && XPending(state.display) > 0) {
        XEvent event;
        XNextEvent(state.display, &event);
        if (event.type == DestroyNotify && event.xdestroywindow.window == state.window) {
            state.isWindowDestroyed = true;
        }
        // The focus moving inside the window (to a child, or a pointer-root's passing) keeps
        // the keyboard where it was.
        if (event.type == FocusOut && event.xfocus.detail != NotifyInferior &&
            event.xfocus.detail != NotifyPointer) {
            state.hasLostKeyboard = true;
        }
        followReturn(state, event);
    }
}

bool ofIsWindowDestroyed() { return watch().isWindowDestroyed; }

bool ofTakeKeyboardLoss() { return std::exchange(watch().hasLostKeyboard, false); }

void ofNoteFullscreen() {
    watch().phase = DisplayWatch::Phase::fullscreen;
    watch().hasFitIntoLateFrame = false;
}

void ofNoteWindowedSize(int width, int height) {
    DisplayWatch& state = watch();
    state.windowedWidth = width;
    state.windowedHeight = height;
    if (state.phase == DisplayWatch::Phase::fullscreen) {
        state.phase = DisplayWatch::Phase::awaitingFrame;
    }
}

bool ofTakeFitIntoLateFrame() { return std::exchange(watch().hasFitIntoLateFrame, false); }

bool ofIsFrameSize(int width, int height) {
    const DisplayWatch& state = watch();
    if (state.frame.empty()) return false;
    const auto [across, down] = frameSpan(state);
    return width == state.windowedWidth + across && height == state.windowedHeight + down;
}

// Static gravity (ofWatchWindow) makes a requested position the drawable area's own.
bool ofMovesFrameCorner() { return false; }

bool ofIsFullscreenOnlyASize() {
    const DisplayWatch& state = watch();
    // An exited manager leaves the hints it supported behind, too.
    return (!hasWindowManager(state.display) ||
            !rootSupports(state.display, "_NET_WM_STATE_FULLSCREEN")) &&
           isChildOfRoot(state.display, state.window);
}
