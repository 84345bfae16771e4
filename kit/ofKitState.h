#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "ofLoopValues.h"
#include "ofRefreshPacing.h"

class ofBaseApp;
class ofAppBaseWindow;
class ofLoopClock;
class ofFrameRenderer;
struct ofIconImage;

// Drawing state that persists between calls.
struct ofStyle {
    float background[4] = {200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};  // RGBA, 0 to 1
    bool isFilled = true;
};

// What the drawing calls have placed since the process started: the benchmarks report them,
// and a run that placed nothing has measured nothing.
struct ofDrawnCounts {
    int64_t discs = 0;
    int64_t glyphs = 0;
};

// Everything the kit knows about the process, in one place: one window and one app per
// process. A window layer fills in its part when it creates the window; tests set any of it.
struct ofKitState {
    ofLoopValues loop;
    // Which refreshes run a pass, for a loop that reports refreshes (a page's).
    ofRefreshPacer refreshPacer;
    // The program's name: the window system's name for it, and the start of its messages.
    std::string programName;
    // The program's reverse-domain id (ofSetApplicationId), by which a Wayland compositor
    // matches its windows to its desktop entry; empty if it has none.
    std::string applicationId;
    // The program's icon (ofSetProgramIcon): its images, the program's own, and how many.
    const ofIconImage* programIcon = nullptr;
    int programIconImages = 0;
    ofBaseApp* app = nullptr;           // the app the kit runs, from the run call on
    ofAppBaseWindow* window = nullptr;  // the one window, from ofSetupOpenGL on
    // The window's size in logical pixels as the program asked for it (ofSetupOpenGL).
    int requestedWidth = 0;
    int requestedHeight = 0;
    ofLoopClock* clock;            // the system clock unless a test fakes it
    ofFrameRenderer* renderer;     // GL unless a test fakes it
    uint32_t elapsedTimeBase = 0;  // tick count the elapsed time counts from
    uint32_t randomState = 1;      // the generator's state
    ofStyle style;
    // The drawable area's pixels as the display step last set the viewport: text is laid out
    // against it.
    int viewportWidth = 0;
    int viewportHeight = 0;
    ofDrawnCounts drawn;
    int pressedButton = 0;  // the pointer button held, reported with drags
    // The keys held down, by the window system's number for each, with the code each press was
    // reported with.
    std::map<int, int> heldKeys;
    // The key a double tap on a touch screen stands for (ofSetDoubleTapKey), if any.
    std::optional<int> doubleTapKey;
    // Set once the process has begun to exit: a window destroyed then is the exit's own doing.
    bool isProcessExiting = false;

    ofKitState();
};

ofKitState& ofKit();
inline ofLoopValues& ofLoop() { return ofKit().loop; }
