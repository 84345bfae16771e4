#pragma once

// Events up from the window layer. A platform's window code reports each event here with one
// call, already translated into the kit's terms, and decides nothing itself: the start
// sequence, the idle and display steps, the reshape bookkeeping and the quit rule live here,
// once for every platform. Everything runs on the main thread; the app must have been handed
// over with ofStartApp first, and the window layer must have set ofKit().windowSystem; each
// event checks what it assumes at the door.

#include <string>

class ofBaseApp;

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

// The window was closed or destroyed from outside: ends the process with status 0 at once,
// before any hook of the app runs. A window destroyed while the process is already exiting
// changes nothing.
void ofInputClose();

// The process has begun to exit. The window layer calls it from an exit handler that runs
// before its library's own clean-up.
void ofInputProcessExiting();
