#include "ofWindowSystemChoice.h"

ofWindowSystemChoice ofChooseWindowSystem(const char* forced, const char* waylandDisplay,
                                          const std::string& variable) {
    if (forced != nullptr && *forced != '\0') {
        const std::string named = forced;
        if (named == "wayland") return {ofWindowSystem::wayland, true, {}};
        if (named == "x11") return {ofWindowSystem::x11, true, {}};
        return {ofWindowSystem::x11, true,
                variable + " must be \"wayland\" or \"x11\", not \"" + named + "\""};
    }
    const bool isWaylandSession = waylandDisplay != nullptr && *waylandDisplay != '\0';
    return {isWaylandSession ? ofWindowSystem::wayland : ofWindowSystem::x11, false, {}};
}
