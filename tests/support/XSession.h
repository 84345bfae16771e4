#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Waiting.h"

struct _XDisplay;  // Xlib's Display, kept out of this header: its macros clash with GoogleTest
using XWindow = unsigned long;  // an X window id

// A client connection to the test X server, for driving and watching the real program from
// outside: real key and pointer events through XTest, geometry and pixels read back.
class XSession {
public:
    XSession();  // connects to $DISPLAY; throws when there is none
    explicit XSession(const std::string& displayName);  // ":N"; throws when none answers
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    _XDisplay* display() const { return display_; }
    std::string displayName() const;  // ":N", as a connection of one's own takes it

    // A connection to the named display, or null when none answers there.
    using Display = _XDisplay;
    static Display* tryOpen(const std::string& name);
    static void close(Display* display);
    int screenWidth() const;
    int screenHeight() const;

    // Whether a window manager runs on this server (it lists its clients).
    bool hasWindowManager();
    // The check window the root names as a window manager's, whether the manager still runs or
    // has exited and left the property behind.
    std::optional<XWindow> namedWindowManager();
    // Mapped top-level windows of the programs on the server: the window manager's clients
    // when one runs, the root's children otherwise.
    std::vector<XWindow> topLevelWindows();

    // A window that is gone has none: all zero, which no window has.
    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Geometry& other) const {
            return x == other.x && y == other.y && width == other.width && height == other.height;
        }
    };
    Geometry geometry(XWindow window);  // position of the drawable area on the root window
    std::string title(XWindow window);  // WM_NAME, empty when unset
    // The monitors the server reports (RandR), as rectangles of the root window.
    std::vector<Geometry> monitors();

    // What a window tells the desktop about itself.
    struct WindowClass {  // WM_CLASS
        std::string instance, className;
        bool operator==(const WindowClass& other) const {
            return instance == other.instance && className == other.className;
        }
    };
    std::optional<WindowClass> windowClass(XWindow window);
    // A 32-bit CARDINAL property's first value (_NET_WM_PID), when the window has one.
    std::optional<unsigned long> cardinal(XWindow window, const char* property);
    // A STRING property's text (WM_CLIENT_MACHINE), when the window has one.
    std::optional<std::string> text(XWindow window, const char* property);
    // The images of _NET_WM_ICON, in the order the window gives them; pixels 0xAARRGGBB.
    struct Icon {
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
    };
    std::vector<Icon> icons(XWindow window);

    // Key down and up for a keysym, sent as hardware events (XTest) with the pointer over
    // `window` so it has the keyboard.
    void tapKey(XWindow window, unsigned long keysym);
    // The same key's down and up apart, for a key held down (an unshifted keysym).
    void pressKey(XWindow window, unsigned long keysym);
    void releaseKey(unsigned long keysym);
    // Gives the keyboard to whichever window the pointer is in, as a server does with no window
    // manager: one that has crashed may leave it given to a window of its own that is gone.
    void focusFollowsPointer();
    // The server's auto-repeat: a held key repeats after a delay, every interval (milliseconds).
    struct KeyRepeat {
        unsigned delayMillis = 0, intervalMillis = 0;
    };
    KeyRepeat keyRepeat();
    void setKeyRepeat(const KeyRepeat& repeat);
    void movePointer(int x, int y);
    void pressButton(unsigned button);
    void releaseButton(unsigned button);
    // Asks the window to close the way a window manager's close box does.
    void sendDeleteWindow(XWindow window);
    // Asks the window manager to close the window, as a user clicking its close box does.
    void closeThroughWindowManager(XWindow window);
    // Maps a blank window of another program, process `pid`, at `where`; on a bare server
    // it shows at once.
    XWindow openWindowOfProcess(const Geometry& where, unsigned long pid);
    // Destroys the window from outside, as another program or a session manager may.
    void destroyWindow(XWindow window);
    // Resizes or moves the window from outside, as a user dragging its frame would.
    void resize(XWindow window, int width, int height);
    void moveTo(XWindow window, int x, int y);
    // What a window manager does on putting a frame around a window it has placed already:
    // announces the frame's borders (_NET_FRAME_EXTENTS: left, right, top, bottom), then moves
    // and resizes the window to the room left inside, in one step.
    void fitIntoFrame(XWindow window, const std::vector<long>& borders, const Geometry& inside);

    // RGB pixels of the window's drawable area, row-major from the top-left.
    struct Image {
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;  // 0xRRGGBB
        uint32_t at(int x, int y) const { return pixels[y * width + x]; }
    };
    Image capture(XWindow window);

    void sync();

private:
    // Sends a 32-bit client message of `type` about `window` to `target`, with two data words.
    void sendClientMessage(XWindow target, XWindow window, const char* type, long first,
                           long second, long mask);

    _XDisplay* display_;
};

std::ostream& operator<<(std::ostream& out, const XSession::Geometry& geometry);
std::ostream& operator<<(std::ostream& out, const XSession::WindowClass& windowClass);

// Writes an image as a binary PPM (for looking at a failure, or the README's screenshot).
void writePpm(const XSession::Image& image, const std::string& path);
