#pragma once

// The seam between the kit's shared code and a window layer, both ways, on one page. A window
// layer lives in a folder of its own (kit/glut/, kit/web/) and meets the shared kit here and
// nowhere else; docs/architecture.md has the checklist for adding one. Everything here runs
// on the main thread.
//
// A window layer provides (calls down):
//   - its window class, derived from ofAppBaseWindow, and ofAppWindow.h naming it for main;
//   - a drawing backend for its context (ofDrawing.h: kit/gl/, kit/gles2/, kit/software/),
//     picked with ofUseDrawing before ofSetupGraphicDefaults;
//   - its loop: one that may block reports its passes (ofInputPass, or ofInputIdle and
//     ofInputDisplay) with a sleeper, which the kit paces; one that must not (a browser's)
//     reports each refresh of the display (ofInputRefresh), and the kit decides which of them
//     run a pass.
// The operating system provides the clock, sleep and the leak check (kit/posix/, kit/win32/;
// a web page's clock is the page's, kit/web/).
// It gets (events up): the ofInput* calls below, each event already in the kit's terms
// (sizes and points in the window system's device pixels, with the display's scale reported
// beside them; keys as ofKeys.h's codes). Each checks what it assumes at the door. The kit
// turns device pixels into the logical pixels the app sees (ofDisplayScale.h).

#include <cstdint>
#include <optional>
#include <string>

#include "ofAppBaseWindow.h"

class ofBaseApp;

// ---- Calls down -----------------------------------------------------------------------------

// The clock the loop measures itself by (the system's).
class ofLoopClock {
public:
    virtual ~ofLoopClock() = default;
    // The system's millisecond tick count: monotonic, wrapping at 2^32.
    virtual uint32_t tickCountMillis() = 0;
};
ofLoopClock& ofSystemClock();

// How a loop that may block waits out the rest of a frame's budget.
class ofLoopSleeper {
public:
    virtual ~ofLoopSleeper() = default;
    // Blocks for `milliseconds` (≤ 0 returns at once); never spins.
    virtual void sleepMillis(int milliseconds) = 0;
};

// The system's sleeper: blocks the calling thread for `milliseconds` (≤ 0 returns at once),
// never spinning.
ofLoopSleeper& ofSystemSleeper();

// Runs the leak check, when the build has one (ofLeakCheck_asan.cpp), while the GL driver is
// still loaded. The kit's exit handler calls it (ofWatchProcessExit).
void ofCheckLeaksBeforeExit();

// The drawing calls of a display step around the app's draw (ofGLRenderer.cpp, over the
// backend the layer picked).
class ofFrameRenderer {
public:
    virtual ~ofFrameRenderer() = default;
    virtual void setViewport(int width, int height) = 0;
    virtual void clearToBackground() = 0;
    // Pixel coordinates for a width × height drawable: (0, 0) top left, y down.
    virtual void setupScreen(int width, int height) = 0;
    // Everything drawn since the last frame goes to the drawable (a backend may batch it), so
    // that the swap after it shows it all.
    virtual void flush() = 0;
};
ofFrameRenderer& ofGLRenderer();

// ---- What a layer may ask of the kit while it runs ------------------------------------------
//
// All a layer is told of the program comes with the window request (ofAppBaseWindow.h) when it
// sets the window up; after that, these. Of the shared kit's headers, a layer's folder
// includes this one, ofAppBaseWindow.h, ofKeys.h, ofDisplayScale.h and ofDrawing.h (a drawing
// backend's ofDrawing.h, ofScreenTransforms.h and the font, ofBitmapFont.h), besides the
// headers of the layer and backend folders it builds on; never the kit's state or the app's
// calls (tests/check-seam.sh holds every folder under kit/ to that).

// Whether the program has handed the kit its app (ofRunApp): the events that need it may be
// reported from then on.
bool ofIsAppStarted();

// Whether the process has begun to exit (ofInputProcessExiting).
bool ofIsProcessExiting();

// The display scale and the drawable area's device size the kit last had reported, which a
// layer whose system tells it nothing new keeps.
float ofReportedDisplayScale();
int ofReportedDeviceWidth();
int ofReportedDeviceHeight();

// The environment variable by which the user gives the program called `programName` the setting
// `name`: the program's name in capitals, then `_` and the name (FOUNTAIN_WINDOW_SYSTEM).
std::string ofProgramSettingVariable(const std::string& programName, const std::string& name);

// ---- Events up: one call per event, written once in ofWindowEvents.cpp ----------------------
//
// The window layer reports each event here and decides nothing itself: the start sequence, the
// idle and display steps, the reshape bookkeeping and the quit rule live in the shared code,
// once for every layer. Every event but the first two and the text's smallest scale needs the
// app handed over (ofStartApp).

// The window layer has created the window in `windowMode`, with a drawable area of
// width × height device pixels on a display of `scale` device pixels per logical pixel: the
// loop starts afresh, the windowed size is the created one, and the mode is carried out at the
// first frame. A layer creates a window of w × h logical pixels as w × h times the scale,
// rounded.
void ofInputWindowCreated(int windowMode, int width, int height, float scale = 1);

// A fatal fault of the window system, in a sentence for the user: printed as the program's one
// line, and the process ends at once with status 1, without the exit handlers, whose clean-up
// would talk to the faulty display.
[[noreturn]] void ofInputWindowSystemFault(const std::string& description);

// Starts the app the program handed the kit (ofRunApp): seeds the generator from the tick
// count, resets the elapsed-time base, and calls the app's setup and then one update. The
// window layer then runs its loop; a page starts it on its first animation frame.
void ofStartApp();

// The idle step of a loop that may block: sleeps out the rest of the frame budget through
// `sleeper`, stamps the time, calls update and asks for a redisplay.
void ofInputIdle(ofLoopSleeper& sleeper);

// One pass of a loop the layer runs itself: the idle step, then the display step. A layer that
// reports passes has nothing to do when asked for a redisplay: every pass draws, except one
// whose window the layer knows nothing shows (`isShown` false: minimised, or covered, where the
// window system says so), which runs the idle step alone: the updates keep their pace and the
// keys their meaning, with no drawing work.
void ofInputPass(ofLoopSleeper& sleeper, bool isShown = true);

// A refresh of the display at `refreshMillis` (a browser's animation frame, on its own clock),
// for a loop that must never block: one pass, an idle step that never sleeps and then the
// display step, when the pass's deadline has come (ofRefreshPacing.h).
void ofInputRefresh(double refreshMillis);

// The display step: carries out a pending mode change, sets the viewport, clears, sets up
// pixel coordinates, calls draw, flushes the drawing, swaps, then counts the frame and updates the
// frame-rate figure.
void ofInputDisplay();

// The window's drawable area is now width × height device pixels.
void ofInputWindowSize(int width, int height);

// The window is now on a display of `scale` device pixels per logical pixel (moved to another
// monitor, the desktop's setting or the page's zoom changed). A window, not full screen, is
// asked for its windowed size in logical pixels at the new scale; the window system reports
// the size it grants as usual.
void ofInputDisplayScale(float scale);

// The window system asks that each pixel of the text cover at least `scale` device pixels
// (ofTextScale), from the window's creation, which asks for nothing, until it asks again: a
// page asks for the whole device pixels a CSS pixel covers, so that text shrunk with a canvas
// fitted to a small screen stays readable. A desktop's window system never asks.
void ofInputSmallestTextScale(float scale);

// A key went down: `key` is ofKeys.h's code for what it types now, `physicalKey` the window
// system's own number for the key itself (a scancode), the same for its press, its repeats and
// its release. The kit keeps which keys are held, so no layer has to:
//   - a key that goes down while it is held is its auto-repeat, and the app sees nothing new:
//     holding F switches the mode once instead of strobing between full screen and the window;
//   - a key's release reaches the app with the code its press had, whatever the modifiers
//     became meanwhile (ofInputKeyUp).
// Escape going down ends the process with status 0, after the app's key hook has seen it.
void ofInputKeyDown(int physicalKey, int key);

// A key went up. The app sees the code its press was reported with; a key whose press the kit
// never saw (held before the window had the keyboard) is reported as `key`, or not at all
// without one.
void ofInputKeyUp(int physicalKey, std::optional<int> key = std::nullopt);

// The same, for a layer whose window system names a key only by its code.
void ofInputKey(int key, bool isDown);

// The window lost the keyboard: keys held now come up elsewhere, unseen. Each is released, with
// the code its press had, so that its next press is a press.
void ofInputKeyboardLost();

// The pointer, in the window's device pixels; a button as the kit's code (ofKeys.h,
// OF_MOUSE_BUTTON_*).
void ofInputPointerButton(int button, bool isDown, int x, int y);
void ofInputPointerMoved(int x, int y);  // no button held
void ofInputPointerDragged(int x, int y);

// A double tap on a touch screen, which has no keyboard: the key the app says it stands for
// (ofSetDoubleTapKey) goes down and up, or nothing happens where the app names none.
void ofInputDoubleTap();

// For a window system that grants full screen only while it delivers the user's own input (a
// browser, during a key event): carries out a pending mode change now, inside that input's
// handler, instead of at the next display step.
void ofInputModeChangeAllowed();

// The window system took the window out of full screen by itself (a browser does on its own
// Escape): the kit's mode follows at once, as if the app had asked for the window back.
void ofInputFullscreenLeft();

// The window manager, putting the window's frame (border, title bar) back after full screen,
// has fitted the window into the windowed place frame included, as a manager does that carried
// out the windowed size and place while full screen's frame was still in force: shorter and
// lower by the title bar. A window that is not at its windowed size now is asked again for it
// and for its place.
void ofInputWindowFittedIntoFrame();

// The window was closed or destroyed from outside: ends the process with status 0 at once,
// before any hook of the app runs. A window destroyed while the process is already exiting
// changes nothing.
void ofInputClose();

// The process has begun to exit.
void ofInputProcessExiting();

// Registers the kit's exit handler, which reports ofInputProcessExiting and runs the leak check.
// A window layer calls it right after its library registers its own clean-up: exit handlers run
// in reverse order, so the kit's runs first, while the window and the GL driver are still there.
void ofWatchProcessExit();
