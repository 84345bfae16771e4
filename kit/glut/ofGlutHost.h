#pragma once

// What the GLUT window layer asks of the system it runs on, beyond GLUT itself: one file per
// system (ofDisplay_x11.cpp and ofSwapInterval_glx.cpp on X11; ofDisplay_win32.cpp and
// ofSwapInterval_wgl.cpp on Windows), picked by the build.

#include <string>

#include "ofAppBaseWindow.h"

// Opens the display for the window library and holds it for the process's life; returns why
// no window can be opened there, in a sentence for the user, or empty when windows can be.
// Holding it matters: a display server that sees its last client go resets, and a library
// that connects during the reset fails. Once open, it stays open: a second call returns empty.
std::string ofOpenDisplay();

// The display scale the desktop has set for programs (device pixels per logical pixel), 1 where
// it sets none. Read once the display is open, before the window is created.
float ofDesktopScale();

// A fatal fault the window library reported, in a sentence for the user that names the
// display; `libraryMessage` is the library's own wording.
std::string ofDescribeWindowSystemFault(const std::string& libraryMessage);

// Starts watching the window the library has just created (the current GL drawable), and
// tells the desktop what it is (the program's class, process, machine and icon, from the
// request) and that the positions the kit asks for are those of the drawable area, not of a
// frame around it.
void ofWatchWindow(const ofWindowRequest& request);

// Reports the scale of the monitor the watched window is on, where it can differ from the one
// it was made at (Windows: a window made on a monitor of another DPI), made to fit the window
// on that monitor (ofScaleThatFits). Once the app has started.
void ofFollowWindowScale();

// Reads what the window system has sent about the watched window since the last call (its
// destruction, the keyboard's loss, its return from full screen), which the three questions
// below answer from. Cheap enough for every pass of the loop.
void ofReadWindowSystemEvents();

// Whether the watched window has been destroyed by someone else (another program, a session
// manager), as far as the events read so far tell.
bool ofIsWindowDestroyed();

// Whether the watched window has lost the keyboard since the last call: keys released while
// another window has it are never reported to this one. False where the system cannot tell.
bool ofTakeKeyboardLoss();

// The window is going to full screen.
void ofNoteFullscreen();

// The window has been asked for this windowed size (device pixels). Back from full screen, a
// window manager may carry out a windowed size and place asked for while the window still has
// full screen's frame, of no title bar, and then, putting the title bar back, fit the window
// into the room the frame leaves inside that place: shorter and lower by the title bar. (GNOME's
// mutter 48 on X11 does, when its separate frame process has not yet drawn the frame of a
// window switched back quickly.)
void ofNoteWindowedSize(int width, int height);

// Whether the window manager has fitted the window into its late frame that way since the
// window last came back from full screen: once each time, and never where the system cannot
// tell.
bool ofTakeFitIntoLateFrame();

// Whether a window of `width` × `height` is the windowed size asked for plus the frame announced
// around it since it last came back from full screen: the same manager gives the window the
// frame's own place and size for a moment before it fits the window inside the frame.
bool ofIsFrameSize(int width, int height);

// Whether moving the window places the corner of its frame (border and caption) rather than
// that of its drawable area, which is what the window library reports as its position.
bool ofMovesFrameCorner();

// Whether full screen here is only the window made the screen's size at its top-left corner:
// no window manager is there to carry out the window library's request for it.
bool ofIsFullscreenOnlyASize();

// Asks the current GL drawable for a swap interval through the system's swap-control
// extension. Does nothing, silently, where none is offered.
void ofRequestSwapInterval(int interval);
