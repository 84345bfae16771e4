#include "ofWindowSystemChoice.h"

namespace {

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

ofWindowSystemChoice ofChooseWindowSystem(const char* forced, const char* waylandDisplay,
                                          const char* xDisplay, const std::string& variable) {
    if (isSet(forced)) {
        const std::string named = forced;
        if (named == "wayland") return {ofWindowSystem::wayland, true, {}};
        if (named == "x11") return {ofWindowSystem::x11, true, {}};
        return {ofWindowSystem::x11, true,
                variable + " must be \"wayland\" or \"x11\", not \"" + named + "\""};
    }
    if (isSet(waylandDisplay)) return {ofWindowSystem::wayland, false, {}};
    if (isSet(xDisplay)) return {ofWindowSystem::x11, false, {}};
    return {ofWindowSystem::x11, false,
            "no display: neither WAYLAND_DISPLAY nor DISPLAY is set; one must name a running "
            "Wayland compositor or X server (run the program from a desktop session, or under "
            "xvfb-run)"};
}
