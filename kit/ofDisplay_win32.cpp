#include <cstdlib>

#include "ofDisplay.h"

// A Windows session always has its display. A DISPLAY variable in the environment names an X
// server (Wine passes the one it runs on through), never a Windows display, yet the window
// library would take it for one and warn that it cannot open it: take it out first.
std::string ofPrepareDisplay() {
    _putenv("DISPLAY=");
    return {};
}
