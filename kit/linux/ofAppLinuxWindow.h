#pragma once

// The window of a Linux desktop program that carries several window layers (the table in
// ofWindowSystems.cpp): native on Wayland (ofAppSdlWindow) when the session offers it, through
// X11 (ofAppGlutWindow) otherwise, or whichever the user names in <PROGRAM>_WINDOW_SYSTEM (the
// program's name in capitals: FOUNTAIN_WINDOW_SYSTEM=x11). The choice is made once, when the
// window is set up; the chosen layer's window is then the window, with the limitations of its
// own.
#include "ofAppBaseWindow.h"

class ofAppLinuxWindow : public ofWindowChooser {
public:
    std::unique_ptr<ofAppBaseWindow> choose(const ofWindowRequest& request) override;
};
