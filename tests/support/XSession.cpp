/*
 * Drives and inspects an X display from a test, over one connection held for the object's life.
 * Queries read window properties and attributes and turn a window that has gone into an empty
 * result. Input goes through the XTEST extension, so the server treats it like that of real
 * devices, while requests to close a window go as client messages. The methods that send input or
 * change windows end in sync, so the server has handled the request on return, though the program
 * under test may not have reacted yet.
 */
#include "XSession.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <thread>

namespace {
// The program under test may destroy its window between our query and our use of it; an X
// error then is expected and must not end the test process.
int ignoreError(Display*, XErrorEvent*) { return 0; }
}  // namespace

// The empty name makes Xlib take the display from the DISPLAY variable.
XSession::XSession() : XSession(std::string()) {}

XSession::XSession(const std::string& displayName)
    : display_(XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str())) {
    if (display_ == nullptr) throw std::runtime_error("cannot open the X display");
    // The handler is process-wide and covers other Xlib connections too. Xlib's default one would
    // end the process on the first error.
    XSetErrorHandler(ignoreError);
}

XSession::~XSession() { XCloseDisplay(display_); }

std::string XSession::displayName() const { return DisplayString(display_); }

// Null when the display cannot be opened, where the constructor throws. The connection is the
// caller's, to be given to close.
XSession::Display* XSession::tryOpen(const std::string& name) { return XOpenDisplay(name.c_str()); }
void XSession::close(Display* display) { XCloseDisplay(display); }

int XSession::screenWidth() const { return DisplayWidth(display_, DefaultScreen(display_)); }
int XSession::screenHeight() const { return DisplayHeight(display_, DefaultScreen(display_)); }

namespace {

// The whole of a window's property of `type` and `format`, or nothing when it has none so.
// Xlib hands 32-bit items over as longs.
template <typename Item>
std::optional<std::vector<Item>> property(Display* display, Window window, const char* name,
                                          Atom wanted, int wantedFormat) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const Atom atom = XInternAtom(display, name, False);
    // The length is counted in 32-bit units, so the limit is 64 MiB and a property comes whole in
    // one call. Success alone proves little: a missing property also succeeds, with type None, and
    // one of another type succeeds without its data.
    const bool found = XGetWindowProperty(display, window, atom, 0, 1L << 24, False, wanted, &type,
                                          &format, &count, &remaining, &data) == Success &&
                       type == wanted && format == wantedFormat;
    std::optional<std::vector<Item>> items;
    if (found) {
        // The count is in items, not bytes, so Item must have the size Xlib uses in memory:
        // unsigned long for format 32, char for format 8. Two window ids give a count of 2, though
        // they fill 16 bytes where a long has 8.
        items.emplace(reinterpret_cast<Item*>(data), reinterpret_cast<Item*>(data) + count);
    }
    // Xlib can allocate a buffer even when the type did not match, so it is freed on both paths;
    // the items are a copy.
    if (data != nullptr) XFree(data);
    return items;
}

// The windows a window manager lists as its clients (_NET_CLIENT_LIST), or nothing when no
// window manager runs: its frames and its own windows are not the program's. A manager
// announces itself on the root window (_NET_SUPPORTING_WM_CHECK); some take the list away
// while they have no clients.
std::optional<std::vector<Window>> managedClients(Display* display) {
    const Window root = DefaultRootWindow(display);
    const auto manager =
        property<unsigned long>(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 32);
    if (!manager || manager->size() != 1) return std::nullopt;
    // A manager that has exited leaves the root naming a check window that is gone; a running
    // one names that window on the window too.
    if (property<unsigned long>(display, manager->front(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW,
                                32) != manager) {
        return std::nullopt;
    }
    const auto clients = property<unsigned long>(display, root, "_NET_CLIENT_LIST", XA_WINDOW, 32);
    // An empty list differs from nothing here: it says a manager runs without clients, so
    // topLevelWindows reports no windows instead of turning to the root's children.
    if (!clients) return std::vector<Window>{};
    return std::vector<Window>(clients->begin(), clients->end());
}

}  // namespace

bool XSession::hasWindowManager() { return managedClients(display_).has_value(); }

// Reports what the root window names without the check managedClients makes, so the window may
// belong to a manager that has already exited.
std::optional<XWindow> XSession::namedWindowManager() {
    const auto manager = property<unsigned long>(display_, DefaultRootWindow(display_),
                                                 "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 32);
    if (!manager || manager->size() != 1) return std::nullopt;
    return manager->front();
}

// Takes the manager's clients when one runs, since the root's children would then include its
// frames, and the root's direct children otherwise. Either list is then cut down to windows that
// can be seen.
std::vector<XWindow> XSession::topLevelWindows() {
    std::vector<XWindow> mapped;
    std::vector<Window> candidates;
    if (auto clients = managedClients(display_)) {
        candidates = std::move(*clients);
    } else {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
            return mapped;
        }
        candidates.assign(children, children + count);
        if (children != nullptr) XFree(children);
    }
    for (Window window : candidates) {
        XWindowAttributes attributes;
        // The query returns zero for a window destroyed since it was listed, which is skipped.
        // IsViewable also needs every ancestor mapped, and InputOutput leaves out windows that
        // take input but show nothing.
        if (XGetWindowAttributes(display_, window, &attributes) &&
            attributes.map_state == IsViewable && attributes.c_class == InputOutput) {
            mapped.push_back(window);
        }
    }
    return mapped;
}

// The position in the attributes is relative to the parent, which may be a manager's frame, so the
// window's own corner (0, 0) is translated to root coordinates instead. A window that has gone
// gives all zeros, which the output operator prints as "no window".
XSession::Geometry XSession::geometry(XWindow window) {
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    if (!XGetWindowAttributes(display_, window, &attributes) ||
        !XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y,
                               &child)) {
        return {};
    }
    return {x, y, attributes.width, attributes.height};
}

// Empty both for a window without a name and for one that has gone.
std::string XSession::title(XWindow window) {
    char* name = nullptr;
    std::string result;
    if (XFetchName(display_, window, &name) && name != nullptr) {
        result = name;
        XFree(name);
    }
    return result;
}

std::vector<XSession::Geometry> XSession::monitors() {
    std::vector<Geometry> found;
    int count = 0;
    // True asks for active monitors only.
    XRRMonitorInfo* monitors = XRRGetMonitors(display_, DefaultRootWindow(display_), True, &count);
    for (int i = 0; i < count; ++i) {
        found.push_back({monitors[i].x, monitors[i].y, monitors[i].width, monitors[i].height});
    }
    if (monitors != nullptr) XRRFreeMonitors(monitors);
    return found;
}

// Nothing when the window has no class hint; a missing half of the hint becomes an empty string.
// Xlib allocates the two strings separately, so each is freed by itself.
std::optional<XSession::WindowClass> XSession::windowClass(XWindow window) {
    XClassHint hint{};
    if (!XGetClassHint(display_, window, &hint)) return std::nullopt;
    WindowClass result{hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : ""};
    if (hint.res_name != nullptr) XFree(hint.res_name);
    if (hint.res_class != nullptr) XFree(hint.res_class);
    return result;
}

// The first item when the property holds several; nothing when it is absent, empty or of another
// type.
std::optional<unsigned long> XSession::cardinal(XWindow window, const char* name) {
    const auto values = property<unsigned long>(display_, window, name, XA_CARDINAL, 32);
    if (!values || values->empty()) return std::nullopt;
    return values->front();
}

// Accepts the type STRING only: a property stored as UTF8_STRING gives nothing. An empty property
// gives an empty string.
std::optional<std::string> XSession::text(XWindow window, const char* name) {
    const auto characters = property<char>(display_, window, name, XA_STRING, 8);
    if (!characters) return std::nullopt;
    return std::string(characters->begin(), characters->end());
}

std::vector<XSession::Icon> XSession::icons(XWindow window) {
    std::vector<Icon> found;
    const auto values = property<unsigned long>(display_, window, "_NET_WM_ICON", XA_CARDINAL, 32);
    if (!values) return found;
    // Width, height, then that many pixels, again and again.
    size_t at = 0;
    // The position never passes the end, so the unsigned subtraction cannot wrap. With the seven
    // values 2, 1, p, p, 1, 1, p the first icon takes four and the second three, leaving 0, which
    // ends the loop.
    while (values->size() - at >= 2) {
        Icon icon;
        icon.width = static_cast<int>((*values)[at]);
        icon.height = static_cast<int>((*values)[at + 1]);
        at += 2;
        const size_t pixels = static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height);
        // An icon cut short is dropped, and the ones before it are kept.
        if (values->size() - at < pixels) break;
        for (size_t i = 0; i < pixels; ++i) {
            icon.pixels.push_back(static_cast<uint32_t>((*values)[at + i]));
        }
        at += pixels;
        found.push_back(std::move(icon));
    }
    return found;
}

// The pointer goes to the window's middle first because, with the focus set by
// focusFollowsPointer, keys go to the window under it. A window at (100, 50) of 400 by 300 puts it
// at (300, 200).
void XSession::tapKey(XWindow window, unsigned long keysym) {
    const Geometry where = geometry(window);
    movePointer(where.x + where.width / 2, where.y + where.height / 2);
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    // A key carries one symbol unshifted and another with Shift. XK_A is not the first symbol of
    // its key but is the second, so Shift must be held around the tap; XK_a is the first and needs
    // none.
    const bool isShifted = XkbKeycodeToKeysym(display_, code, 0, 0) != keysym &&
                           XkbKeycodeToKeysym(display_, code, 0, 1) == keysym;
    const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    if (isShifted) XTestFakeKeyEvent(display_, shift, True, 0);
    XTestFakeKeyEvent(display_, code, True, 0);
    XTestFakeKeyEvent(display_, code, False, 0);
    if (isShifted) XTestFakeKeyEvent(display_, shift, False, 0);
    sync();
}

// Presses the bare key without working out Shift as tapKey does. It stays down until releaseKey is
// called with the same keysym.
void XSession::pressKey(XWindow window, unsigned long keysym) {
    const Geometry where = geometry(window);
    movePointer(where.x + where.width / 2, where.y + where.height / 2);
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), True, 0);
    sync();
}

void XSession::releaseKey(unsigned long keysym) {
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), False, 0);
    sync();
}

void XSession::focusFollowsPointer() {
    // PointerRoot makes the focus whatever window is under the pointer at each key event, so tests
    // need no window manager to direct keys.
    XSetInputFocus(display_, PointerRoot, RevertToPointerRoot, CurrentTime);
    sync();
}

XSession::KeyRepeat XSession::keyRepeat() {
    KeyRepeat repeat;
    XkbGetAutoRepeatRate(display_, XkbUseCoreKbd, &repeat.delayMillis, &repeat.intervalMillis);
    return repeat;
}

void XSession::setKeyRepeat(const KeyRepeat& repeat) {
    // A rate has no effect while auto-repeat is off, so it is switched on first.
    XAutoRepeatOn(display_);
    XkbSetAutoRepeatRate(display_, XkbUseCoreKbd, repeat.delayMillis, repeat.intervalMillis);
    sync();
}

// Coordinates are those of the root window, not of a window under test.
void XSession::movePointer(int x, int y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, 0);
    sync();
}

void XSession::pressButton(unsigned button) {
    XTestFakeButtonEvent(display_, button, True, 0);
    sync();
}

void XSession::releaseButton(unsigned button) {
    XTestFakeButtonEvent(display_, button, False, 0);
    sync();
}

// The target is where the event is delivered, the window is what it is about; they differ when a
// manager is asked to act on a client. Format 32 sends five longs, and those not set here stay
// zero.
void XSession::sendClientMessage(XWindow target, XWindow window, const char* type, long first,
                                 long second, long mask) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    XSendEvent(display_, target, False, mask, &event);
    sync();
}

// Asks the program itself to close. An empty event mask delivers the message to the client that
// created the window.
void XSession::sendDeleteWindow(XWindow window) {
    const auto deleteWindow = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    sendClientMessage(window, window, "WM_PROTOCOLS", deleteWindow, CurrentTime, NoEventMask);
}

// Sent to the root window with the masks a window manager listens for there, so the manager
// receives it and decides how to close the window.
void XSession::closeThroughWindowManager(XWindow window) {
    // Source 2: on behalf of a user, as a click on the close box.
    sendClientMessage(DefaultRootWindow(display_), window, "_NET_CLOSE_WINDOW", CurrentTime, 2,
                      SubstructureRedirectMask | SubstructureNotifyMask);
}

XWindow XSession::openWindowOfProcess(const Geometry& where, unsigned long pid) {
    const Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), where.x,
                                              where.y, static_cast<unsigned>(where.width),
                                              static_cast<unsigned>(where.height), 0, 0, 0);
    const long named = static_cast<long>(pid);  // Xlib takes 32-bit items as longs
    // The pid is set before the window is mapped, so whoever reacts to the mapping can already
    // read it. The window belongs to this connection and goes when the session closes.
    XChangeProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&named), 1);
    XMapWindow(display_, window);
    sync();
    return window;
}

void XSession::destroyWindow(XWindow window) {
    XDestroyWindow(display_, window);
    sync();
}

// A running window manager may intercept this, as it may moveTo, and settle on another size, so
// the result should be read back with geometry.
void XSession::resize(XWindow window, int width, int height) {
    XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    sync();
}

void XSession::moveTo(XWindow window, int x, int y) {
    XMoveWindow(display_, window, x, y);
    sync();
}

void XSession::fitIntoFrame(XWindow window, const std::vector<long>& borders,
                            const Geometry& inside) {
    // Plays the manager's part: the borders, in the order left, right, top, bottom, are set before
    // the move, so a program that reads them on being reconfigured finds the new ones.
    XChangeProperty(display_, window, XInternAtom(display_, "_NET_FRAME_EXTENTS", False),
                    XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(borders.data()),
                    static_cast<int>(borders.size()));
    XMoveResizeWindow(display_, window, inside.x, inside.y, static_cast<unsigned>(inside.width),
                      static_cast<unsigned>(inside.height));
    sync();
}

// Whatever covers the window is captured with it. The image keeps the window's full size even when
// part or all of it is off the screen; a window that has gone gives an empty image.
XSession::Image XSession::capture(XWindow window) {
    // Read from the root window: reading the window itself fails whenever any of it lies off
    // the screen (with no window manager, new windows start at (-1, -1)). Pixels off the
    // screen read as black.
    const Geometry where = geometry(window);
    Image image;
    image.width = where.width;
    image.height = where.height;
    image.pixels.assign(static_cast<size_t>(where.width) * where.height, 0);
    // Clips to the screen, as XGetImage fails on a rectangle reaching beyond it. A 640 by 480
    // window at (-1, -1) gives left 0 and right 639, and the screen's pixel (0, 0) lands in column
    // 1 of row 1, index 641.
    const int left = std::max(where.x, 0), top = std::max(where.y, 0);
    const int right = std::min(where.x + where.width, screenWidth());
    const int bottom = std::min(where.y + where.height, screenHeight());
    if (right <= left || bottom <= top) return image;
    XImage* shot = XGetImage(display_, DefaultRootWindow(display_), left, top,
                             static_cast<unsigned>(right - left),
                             static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
    if (shot == nullptr) return image;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // The mask drops bits above the 24 of colour, so pixels compare equal to plain
            // 0xRRGGBB values.
            image.pixels[(y - where.y) * where.width + (x - where.x)] =
                XGetPixel(shot, x - left, y - top) & 0xFFFFFF;
        }
    }
    XDestroyImage(shot);
    return image;
}

// False keeps events already queued on the connection instead of discarding them.
void XSession::sync() { XSync(display_, False); }

std::ostream& operator<<(std::ostream& out, const XSession::Geometry& geometry) {
    if (geometry == XSession::Geometry{}) return out << "no window";
    // The usual X form, 640x480+10+20; a negative offset keeps its sign after the plus, as in +-1.
    return out << geometry.width << "x" << geometry.height << "+" << geometry.x << "+"
               << geometry.y;
}

std::ostream& operator<<(std::ostream& out, const XSession::WindowClass& windowClass) {
    return out << "\"" << windowClass.instance << "\", \"" << windowClass.className << "\"";
}

// Binary PPM: a text header, then three bytes per pixel from the top row down.
void writePpm(const XSession::Image& image, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << image.width << " " << image.height << "\n255\n";
    for (uint32_t pixel : image.pixels) {
        // Each cast keeps the low byte of the shifted value: 0xFF0080 is written as FF, 00, 80.
        const char rgb[3] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8),
                             static_cast<char>(pixel)};
        out.write(rgb, 3);
    }
}
