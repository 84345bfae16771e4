#include "ofAppLinuxWindow.h"

#include <cctype>
#include <cstdlib>

#include "ofAppGlutWindow.h"
#include "ofAppSdlWindow.h"
#include "ofGlutHost.h"
#include "ofPlatform.h"
#include "ofWindowSystemChoice.h"

std::unique_ptr<ofAppBaseWindow> ofAppLinuxWindow::choose(const ofWindowRequest& request) {
    std::string variable;
    for (const char c : request.programName) {
        variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    variable += "_WINDOW_SYSTEM";
    const ofWindowSystemChoice choice =
        ofChooseWindowSystem(std::getenv(variable.c_str()), std::getenv("WAYLAND_DISPLAY"),
                             std::getenv("DISPLAY"), variable);
    if (!choice.problem.empty()) ofInputWindowSystemFault(choice.problem);

    bool isWayland = choice.system == ofWindowSystem::wayland;
    // A session that offers Wayland but whose compositor turns us away may still have X11;
    // where it has neither, the one line says what became of both.
    if (isWayland && !choice.isForced) {
        if (const std::string wayland = ofAppSdlWindow::connect(request); !wayland.empty()) {
            isWayland = false;
            if (const std::string x11 = ofOpenDisplay(); !x11.empty()) {
                ofInputWindowSystemFault(wayland + "; nor to X11: " + x11);
            }
        }
    }
    if (isWayland) return std::make_unique<ofAppSdlWindow>();
    return std::make_unique<ofAppGlutWindow>();
}
