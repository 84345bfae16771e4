#pragma once

#include <string>

// The platform's display, beside the window library: what the library leaves unsaid or gets
// wrong about the display it runs on. All of it runs on the main thread.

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
