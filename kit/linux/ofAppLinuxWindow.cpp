#include "ofAppLinuxWindow.h"

#include <cctype>
#include <cstdlib>

#include "ofAppGlutWindow.h"
#include "ofAppSdlWindow.h"
#include "ofGlutHost.h"
#include "ofKitState.h"
#include "ofPlatform.h"
#include "ofWindowSystemChoice.h"

void ofAppLinuxWindow::setupOpenGL(int width, int height, int windowMode) {
    std::string variable;
    for (const char c : ofKit().programName) {
        variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    variable += "_WINDOW_SYSTEM";
    const ofWindowSystemChoice choice = ofChooseWindowSystem(
        std::getenv(variable.c_str()), std::getenv("WAYLAND_DISPLAY"), variable);
    if (!choice.problem.empty()) ofInputWindowSystemFault(choice.problem);

    bool isWayland = choice.system == ofWindowSystem::wayland;
    // A session that offers Wayland but whose compositor turns us away may still have X11;
    // where it has neither, the one line says what became of both.
    if (isWayland && !choice.isForced) {
        if (const std::string wayland = ofAppSdlWindow::connect(); !wayland.empty()) {
            isWayland = false;
            if (const std::string x11 = ofOpenDisplay(); !x11.empty()) {
                ofInputWindowSystemFault(wayland + "; nor to X11: " + x11);
            }
        }
    }
    if (isWayland) {
        chosen = std::make_unique<ofAppSdlWindow>();
    } else {
        chosen = std::make_unique<ofAppGlutWindow>();
    }
    chosen->setupOpenGL(width, height, windowMode);
}
