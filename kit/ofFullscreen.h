#pragma once

#include "ofLoopValues.h"

class ofAppBaseWindow;

// Requests full screen (true) or windowed (false). Only a real change of mode is recorded, and
// it is carried out by the next display step, never here; game mode ignores requests.
void ofRequestFullscreen(ofLoopValues& loop, bool fullscreen);

// Carries out a pending mode change at the start of a display step: full screen remembers the
// window's position first, if the window has settled where the user left it and its size now
// is the size last reported (otherwise the place remembered before stays); windowed restores the
// size read at creation and the remembered position. The change pending from creation leaves a
// windowed window as it is.
void ofApplyPendingWindowMode(ofLoopValues& loop, ofAppBaseWindow& window);

// The window system has reported the drawable area's size (loop.deviceWidth × deviceHeight): a
// window back at its windowed size after a switch has settled where the user left it.
void ofNoteDrawableSize(ofLoopValues& loop);

// The window manager has fitted the window into its frame late (ofInputWindowFittedIntoFrame): a
// windowed window not at its windowed size has not settled until it reports that size again,
// and unless full screen has been asked for meanwhile, it is asked again for that size and the
// remembered position.
void ofRestoreWindowedPlace(ofLoopValues& loop, ofAppBaseWindow& window);
