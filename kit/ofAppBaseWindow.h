#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ofBaseApp;

// One image of the program's icon: size × size pixels, rows from the top, each 0xAARRGGBB with
// straight (not premultiplied) alpha.
struct ofIconImage {
    int size;
    const uint32_t* pixels;
};

// A window's place on the desktop, in the window system's own terms.
struct ofWindowPosition {
    int x;
    int y;
};

// Where a window is and the size of its drawable area there (device pixels), read together: a
// place read while the window system is still moving the window comes with the size it is
// still changing.
struct ofWindowPlace {
    ofWindowPosition position;
    int width = 0;
    int height = 0;
    // True while a window manager that draws the frame apart still has the window at the
    // frame's own place and size, before it fits the window inside: neither is the user's.
    bool isStandingInForItsFrame = false;
};

// What the program asks of its window (ofSetupOpenGL, and the ofSet* calls before it): all a
// window layer is told of the program when it sets the window up.
struct ofWindowRequest {
    int width = 0;  // logical pixels
    int height = 0;
    int windowMode = 0;  // OF_WINDOW or OF_FULLSCREEN
    // The window system's name for the program, and the start of the messages it prints.
    std::string programName;
    // Its reverse-domain id, by which a Wayland compositor matches its windows to its desktop
    // entry; empty if it has none.
    std::string applicationId;
    const ofIconImage* icon = nullptr;  // the program's own images, never copied
    int iconImages = 0;
};

// The window, as the kit sees it: one per process, made by the program (the window layer's
// class, ofAppWindow.h) and handed to ofSetupOpenGL, which keeps the one pointer to it
// (ofKit().window). The first three calls come from the program through ofAppRunner; the rest
// from the shared loop, every frame. A test puts a fake in its place.
class ofAppBaseWindow {
public:
    virtual ~ofAppBaseWindow() = default;

    // Creates the window the request asks for, with a current GL context, then reports it with
    // ofInputWindowCreated.
    virtual void setupOpenGL(const ofWindowRequest& request) = 0;

    // Takes over the main thread: hooks up the window's events, starts the app the program
    // handed the kit (ofStartApp) and runs the frame loop. Never returns.
    virtual void runAppViaInfiniteLoop() = 0;

    // Asks for swap interval 1 (or 0); silently does nothing where the driver can't, or where
    // the window system paces presentation itself (a window that does not override it).
    virtual void setVerticalSync(bool) {}

    // Where the window is, such that moveTo puts it back there, with its drawable size as the
    // window system has it now, not as last reported; nothing where the window system keeps
    // windows' places to itself (Wayland, a web page), which is what a window that does not
    // override it says.
    virtual std::optional<ofWindowPlace> windowPlace() { return std::nullopt; }
    virtual void enterFullscreen() = 0;
    virtual void reshape(int width, int height) = 0;
    // Does nothing where the window system places windows itself (unless overridden).
    virtual void moveTo(ofWindowPosition) {}
    // Shows the frame drawn since the last one.
    virtual void swapBuffers() = 0;
    // Asks for one display step soon; several requests before it runs give one step.
    virtual void postRedisplay() = 0;
};

// A window that is one of several layers, picked when it is set up (a Linux desktop's: Wayland
// or X11). It makes the chosen layer's window, which the kit then sets up and runs as the one
// window: the chooser itself is never a window, so no call needs passing on.
class ofWindowChooser {
public:
    virtual ~ofWindowChooser() = default;
    virtual std::unique_ptr<ofAppBaseWindow> choose(const ofWindowRequest& request) = 0;
};
