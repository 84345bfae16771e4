#pragma once

// The kit's window on GLUT (freeglut), on X11 and on Windows, and the only code that talks to
// GLUT. Each GLUT callback translates its event into the kit's terms and reports it to the
// shared loop (ofPlatform.h); what it needs of the system beyond GLUT is in ofGlutHost.h.
//
// Limitations:
// - one window per process, and GLUT initialised once: a second setupOpenGL is not supported;
// - freeglut does not notice its window destroyed by another program: the X11 display watch
//   does, once a pass;
// - under a window manager, positions are the window manager's to honour (weston's XWayland
//   ignores an X program's moves after full screen);
// - vertical sync only where the driver offers a swap-control extension.
#include <string>

#include "ofAppBaseWindow.h"

class ofAppGlutWindow : public ofAppBaseWindow {
public:
    // Opens the display the window will be on, once; returns why it cannot, in a sentence for
    // the user, or empty when it can.
    static std::string connect(const ofWindowRequest& request);

    void setupOpenGL(const ofWindowRequest& request) override;
    void runAppViaInfiniteLoop() override;
    void setVerticalSync(bool isEnabled) override;

    std::optional<ofWindowPlace> windowPlace() override;
    void enterFullscreen() override;
    void reshape(int width, int height) override;
    void moveTo(ofWindowPosition position) override;
    void swapBuffers() override;
    void postRedisplay() override;

    // Hooks GLUT's callbacks up to the kit and starts the app the kit holds (set-up and one
    // update), without entering the loop, so a test can drive the steps itself.
    void startApp();
    // Handles the window events GLUT has waiting, then returns.
    static void processEvents();

    // A GLUT display string (GLUT's own syntax); empty asks for the kit's default mode.
    std::string displayString;
};
