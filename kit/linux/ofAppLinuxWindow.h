#pragma once

// The window of a Linux desktop program that carries both window layers: native on Wayland
// (ofAppSdlWindow) when the session offers it, through X11 (ofAppGlutWindow) otherwise, or
// whichever the user names in <PROGRAM>_WINDOW_SYSTEM (the program's name in capitals:
// FOUNTAIN_WINDOW_SYSTEM=x11). The choice is made once, when the window is set up; every
// call then goes to the chosen layer, whose limitations are its own.
#include <memory>

#include "ofAppBaseWindow.h"

class ofAppLinuxWindow : public ofAppBaseWindow {
public:
    void setupOpenGL(int width, int height, int windowMode) override;
    void runAppViaInfiniteLoop(ofBaseApp* app) override { chosen->runAppViaInfiniteLoop(app); }
    void setVerticalSync(bool isEnabled) override { chosen->setVerticalSync(isEnabled); }

    std::optional<ofWindowPosition> windowPosition() override { return chosen->windowPosition(); }
    void enterFullscreen() override { chosen->enterFullscreen(); }
    void reshape(int width, int height) override { chosen->reshape(width, height); }
    void moveTo(ofWindowPosition position) override { chosen->moveTo(position); }
    void swapBuffers() override { chosen->swapBuffers(); }
    void postRedisplay() override { chosen->postRedisplay(); }

private:
    std::unique_ptr<ofAppBaseWindow> chosen;
};
