#pragma once

#include <string>

// Which window system a Linux desktop program opens its window on.
enum class ofWindowSystem { wayland, x11 };

struct ofWindowSystemChoice {
    ofWindowSystem system;
    // Whether the user named it: a named system that fails is a fault, where a guessed Wayland
    // falls back to X11.
    bool isForced;
    // Set when the user's setting names neither system, or, without a setting, the session
    // offers neither: a sentence for the user.
    std::string problem;
};

// `forced` is the user's setting (nullptr when unset): "wayland" or "x11". Without it, a
// session that offers Wayland (WAYLAND_DISPLAY, given as `waylandDisplay`, set and not empty)
// gets Wayland, one that offers X11 (DISPLAY, `xDisplay`) X11, and one that offers neither is a
// problem that names both. `variable` is the setting's name, for the problem's sentence.
ofWindowSystemChoice ofChooseWindowSystem(const char* forced, const char* waylandDisplay,
                                          const char* xDisplay, const std::string& variable);
