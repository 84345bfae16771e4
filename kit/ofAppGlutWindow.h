#pragma once

#include <string>

#include "ofAppBaseWindow.h"

// The kit's window on GLUT, and the only code that talks to GLUT. Each GLUT callback
// translates its event and reports it to the kit's shared loop (ofWindowEvents.h); the calls
// the loop makes down go through the window system this file supplies.
class ofAppGlutWindow : public ofAppBaseWindow {
public:
    void setupOpenGL(int width, int height, int windowMode) override;
    void runAppViaInfiniteLoop(ofBaseApp* app) override;
    void setVerticalSync(bool isEnabled) override;

    // Hooks GLUT's callbacks up to the kit and hands `app` over (set-up and one update),
    // without entering the loop, so a test can drive the steps itself.
    void startApp(ofBaseApp* app);
    // Handles the window events GLUT has waiting, then returns.
    static void processEvents();

    // A GLUT display string (GLUT's own syntax); empty asks for the kit's default mode.
    std::string displayString;
};
