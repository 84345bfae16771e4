#pragma once

#include <string>

class ofAppBaseWindow;
class ofBaseApp;

// The program's name, for the window system and for the messages the kit prints (a missing
// display, say). Set before the window is.
void ofSetProgramName(const std::string& name);

// Creates `window` at width × height in `windowMode` and makes it the kit's window.
void ofSetupOpenGL(ofAppBaseWindow* window, int width, int height, int windowMode);

// Hands `app` to the kit for good and runs it; never returns. The kit deletes the app when the
// process exits (Escape, or the window closing), after calling its exit hook.
void ofRunApp(ofBaseApp* app);

// Caps the frame loop at `framesPerSecond` passes (whole milliseconds per pass); 0 uncaps it.
void ofSetFrameRate(int framesPerSecond);
float ofGetFrameRate();
void ofSetVerticalSync(bool isEnabled);

// The drawable area's current size in pixels.
int ofGetWidth();
int ofGetHeight();

// Asks for full screen or a window; carried out at the next frame.
void ofSetFullscreen(bool fullscreen);
// The window mode asked for last (OF_WINDOW, OF_FULLSCREEN, OF_GAME_MODE), or the one the
// window system put the window in since.
int ofGetWindowMode();
