#pragma once

// The kit's window with no display: the kit's own rasterizer (kit/software/) draws each frame
// into memory, paced and looped as on the desktop, and the frames can be written as PNG files.
// It meets the kit through the seam alone, and is the layer a new one starts from: what every
// layer provides is here, with nothing of a window system's in the way.
//
// Chosen with <PROGRAM>_WINDOW_SYSTEM=offscreen (the program's name in capitals), it reads two
// more settings from the environment, since the program reads no arguments:
// - <PROGRAM>_OFFSCREEN_FRAMES names a folder that exists: each frame is written there as
//   frame-000001.png, frame-000002.png, ... (8-bit RGB, the frame's pixels exactly), replacing
//   a file of that name; a frame that cannot be written ends the program with one line saying
//   so (status 1);
// - <PROGRAM>_OFFSCREEN_FRAME_COUNT, a whole number above 0: the program ends after that many
//   frames, as when its window is closed (status 0); without it, it runs until it is stopped.
//
// Limitations, a window with no display's:
// - no keys, no pointer and no close: nothing reaches the app but the frames;
// - full screen keeps the window's size: there is no screen for it to cover;
// - a display scale of 1, and no vertical sync.
#include <string>

#include "ofAppBaseWindow.h"

class ofAppOffscreenWindow : public ofAppBaseWindow {
public:
    // Needs nothing to connect to: returns empty.
    static std::string connect(const ofWindowRequest& request);

    void setupOpenGL(const ofWindowRequest& request) override;
    void runAppViaInfiniteLoop() override;

    void enterFullscreen() override {}
    void reshape(int width, int height) override;
    // Writes the frame the kit has flushed, where asked, and ends the program after the last.
    void swapBuffers() override;
    // Every pass draws (ofInputPass).
    void postRedisplay() override {}
};
