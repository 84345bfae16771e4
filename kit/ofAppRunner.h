#pragma once

#include <string>

#include "ofAppBaseWindow.h"

class ofBaseApp;

// The program's name, for the window system and for the messages the kit prints (a missing
// display, say). Set before the window is.
void ofSetProgramName(const std::string& name);

// The program's application id, in reverse-domain form ("org.example.program"), which names its
// desktop entry: a Wayland compositor matches the program's windows to the entry (its name,
// its icon) by it. Set before the window is.
void ofSetApplicationId(const std::string& id);

// The program's icon, one drawing at the sizes a desktop picks from. The program owns it (the
// images are its static data, never copied); the kit only carries it to the window when it
// creates it, where the window system reads it from the window (X11). Where the system takes
// the icon from the executable instead (Windows' resources), it is not needed. Set before the
// window is.
void ofSetProgramIcon(const ofIconImage* images, int count);

// The key a double tap on a touch screen stands for, where there is no keyboard to press it on.
// Set before the app runs; without it a double tap does nothing.
void ofSetDoubleTapKey(int key);

// Creates `window` at width × height in `windowMode` and makes it the kit's window.
void ofSetupOpenGL(ofAppBaseWindow* window, int width, int height, int windowMode);

// The same with the window `chooser` picks, which then lives as long as the process.
void ofSetupOpenGL(ofWindowChooser* chooser, int width, int height, int windowMode);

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
