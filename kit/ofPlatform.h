#pragma once

// The seam between the kit's shared code and the platform under it, both ways, on one page.
// Everything here runs on the main thread.
//
// Calls down take two forms, no more: an interface where a test puts a fake in the real
// one's place (the window system, the clock, the frame's GL set-up), and a plain function,
// picked at link time from one file per platform, for what only the window layer calls and no
// test fakes (the display, the swap interval).
//
// ofAppBaseWindow (ofAppBaseWindow.h) stays apart from the window system: it is the window
// object a program hands the kit, which creates the window and runs the loop and which no test
// fakes, while ofWindowSystem is the narrow set of calls the shared loop makes every frame.

#include <cstdint>
#include <string>

class ofBaseApp;

// ---- Calls down: interfaces, each with its real implementation beside it ----------------

// The window, as the shared loop drives it. Supplied by the window layer (ofAppGlutWindow.cpp).
class ofWindowSystem {
public:
    virtual ~ofWindowSystem() = default;
    // Position of the window on the desktop, in the window system's own terms, so that moveTo
    // with the same values puts it back where it was.
    virtual int windowX() = 0;
    virtual int windowY() = 0;
    virtual void enterFullscreen() = 0;
    virtual void reshape(int width, int height) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void swapBuffers() = 0;
    // Asks for one display step soon; several requests before it runs give one step.
    virtual void postRedisplay() = 0;
};

// The clock the loop paces itself by. The real one is the platform's: ofClock_posix.cpp,
// ofClock_win32.cpp.
class ofLoopClock {
public:
    virtual ~ofLoopClock() = default;
    // The system's millisecond tick count: monotonic, wrapping at 2^32.
    virtual uint32_t tickCountMillis() = 0;
    // Blocks for `milliseconds` (≤ 0 returns at once); never spins.
    virtual void sleepMillis(int milliseconds) = 0;
};
ofLoopClock& ofSystemClock();

// The GL calls of a display step around the app's draw. The real one: ofGLRenderer.cpp.
class ofFrameRenderer {
public:
    virtual ~ofFrameRenderer() = default;
    virtual void setViewport(int width, int height) = 0;
    virtual void clearToBackground() = 0;
    // Pixel coordinates for a width × height drawable: (0, 0) top left, y down.
    virtual void setupScreen(int width, int height) = 0;
};
ofFrameRenderer& ofGLRenderer();

// ---- Calls down: one file per platform (ofDisplay_x11.cpp, ofDisplay_win32.cpp, ...) -----

// Opens the display for the window library and holds it for the process's life; returns why
// no window can be opened there, in a sentence for the user, or empty when windows can be.
// Holding it matters: a display server that sees its last client go resets, and a library
// that connects during the reset fails.
std::string ofOpenDisplay();

// A fatal fault the window library reported, in a sentence for the user that names the
// display; `libraryMessage` is the library's own wording.
std::string ofDescribeWindowSystemFault(const std::string& libraryMessage);

// Starts watching the window the library has just created (the current GL drawable), and
// tells the desktop that the positions the kit asks for are those of the drawable area, not
// of a frame around it.
void ofWatchWindow();

// Whether the watched window has been destroyed by someone else (another program, a session
// manager). Cheap enough for every pass of the loop.
bool ofIsWindowDestroyed();

// Whether full screen, as the window library carries it out here, needs the window moved to
// the screen's top-left corner afterwards.
bool ofFullscreenNeedsMoveToCorner();

// Asks the current GL drawable for a swap interval through the platform's swap-control
// extension (ofSwapInterval_glx.cpp, ofSwapInterval_wgl.cpp). Does nothing, silently, where
// none is offered.
void ofRequestSwapInterval(int interval);

// ---- Events up: one call per event, written once in ofWindowEvents.cpp -------------------
//
// A platform's window code reports each event here, already translated into the kit's terms,
// and decides nothing itself: the start sequence, the idle and display steps, the reshape
// bookkeeping and the quit rule live in the shared code, once for every platform. The app must
// have been handed over with ofStartApp first, and the window layer must have set
// ofKit().windowSystem; each event checks what it assumes at the door.

// The window layer has created the window in `windowMode`, with a drawable area of
// width × height pixels: the loop starts afresh, the windowed size is the created one, and the
// mode is carried out at the first frame.
void ofInputWindowCreated(int windowMode, int width, int height);

// A fatal fault of the window system, in a sentence for the user: printed as the program's one
// line, and the process ends at once with status 1, without the exit handlers, whose clean-up
// would talk to the faulty display.
[[noreturn]] void ofInputWindowSystemFault(const std::string& description);

// Makes `app` the kit's app, seeds the generator from the tick count, resets the elapsed-time
// base, and calls the app's setup and then one update. The window layer then runs its loop.
void ofStartApp(ofBaseApp* app);

// The idle step: sleeps out the rest of the frame budget, stamps the time, calls update and
// asks for a redisplay.
void ofInputIdle();

// The display step: carries out a pending mode change, sets the viewport, clears, sets up
// pixel coordinates, calls draw, swaps, then counts the frame and updates the frame-rate figure.
void ofInputDisplay();

// The window's drawable area is now width × height pixels.
void ofInputWindowSize(int width, int height);

// A character key (0–255) went down or up. Escape going down ends the process with status 0,
// after the app's key hook has seen it.
void ofInputCharacterKey(unsigned char character, bool isDown);

// A special key (arrows, function keys, …) in the window system's code, below 256.
void ofInputSpecialKey(int windowSystemCode, bool isDown);

// The pointer, in window pixels. A button's number is the window system's.
void ofInputPointerButton(int button, bool isDown, int x, int y);
void ofInputPointerMoved(int x, int y);  // no button held
void ofInputPointerDragged(int x, int y);

// For a window system that grants full screen only while it delivers the user's own input (a
// browser, during a key event): carries out a pending mode change now, inside that input's
// handler, instead of at the next display step.
void ofInputModeChangeAllowed();

// The window system took the window out of full screen by itself (a browser does on its own
// Escape): the kit's mode follows at once, as if the app had asked for the window back.
void ofInputFullscreenLeft();

// The window was closed or destroyed from outside: ends the process with status 0 at once,
// before any hook of the app runs. A window destroyed while the process is already exiting
// changes nothing.
void ofInputClose();

// The process has begun to exit. The window layer calls it from an exit handler that runs
// before its library's own clean-up.
void ofInputProcessExiting();
