#pragma once

// The window layers a Linux desktop program carries, as one table (ofWindowSystems.cpp) that
// the chooser (ofAppLinuxWindow) picks from: a new layer is a row there and nothing else here.
#include <memory>
#include <string>
#include <vector>

#include "ofAppBaseWindow.h"
#include "ofWindowSystemChoice.h"

struct ofWindowSystem {
    ofWindowSystemOffer offer;
    const char* title;  // as the one line about a failure names it: "Wayland"
    // Connects for the window `request` asks for; returns why it cannot, in a sentence for the
    // user, or empty when it can.
    std::string (*connect)(const ofWindowRequest& request);
    std::unique_ptr<ofAppBaseWindow> (*make)();
};

// A row for the layer whose window class is `Window`, which connects with its static connect.
template <typename Window>
ofWindowSystem ofWindowSystemRow(const char* name, const char* title,
                                 const char* sessionVariable = nullptr,
                                 const char* serverName = nullptr) {
    return {{name, sessionVariable, serverName}, title, &Window::connect, [] {
                return std::unique_ptr<ofAppBaseWindow>(std::make_unique<Window>());
            }};
}

// The rows, in the order a session's offers are tried when the user names none.
const std::vector<ofWindowSystem>& ofWindowSystems();
