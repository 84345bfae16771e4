#pragma once

#include <string>

// Which window system a Linux desktop program opens its window on.
enum class ofWindowSystem { wayland, x11 };

struct ofWindowSystemChoice {
    ofWindowSystem system;
    // Whether the user named it: a named system that fails is a fault, where a guessed Wayland
    // falls back to X11.
    bool isForced;
    std::string problem;  // set when the user's setting names neither system
};

// `forced` is the user's setting (nullptr when unset): "wayland" or "x11". Without it, a
// session that offers Wayland (WAYLAND_DISPLAY, given as `waylandDisplay`, set and not empty)
// gets Wayland, any other X11. `variable` is the setting's name, for the problem's sentence.
ofWindowSystemChoice ofChooseWindowSystem(const char* forced, const char* waylandDisplay,
                                          const std::string& variable);
