#pragma once

#include <string>

#include "ofAppBaseWindow.h"

// The kit's window on GLUT, and the only code that talks to GLUT. Each GLUT callback
// translates its event and forwards it to the app or to the loop rules.
class ofAppGlutWindow : public ofAppBaseWindow {
public:
    void setupOpenGL(int width, int height, int windowMode) override;
    void runAppViaInfiniteLoop(ofBaseApp* app) override;
    void setVerticalSync(bool isEnabled) override;

    // Everything runAppViaInfiniteLoop does before entering the loop, so a test can drive the
    // steps itself.
    void startApp(ofBaseApp* app);
    // One pass of the frame loop's two halves, and a pass over pending window events.
    static void idleStep();
    static void displayStep();
    static void processEvents();

    // A GLUT display string (GLUT's own syntax); empty asks for the kit's default mode.
    std::string displayString;
};
