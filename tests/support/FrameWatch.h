#pragma once

#include <string>

#include "XSession.h"

// Counts the frames a program shows in its window, as the X server sees the window repainted
// (DAMAGE), on a connection of its own. A test measures its waits in these, the program's own
// progress, rather than in seconds: a slow machine then waits longer, a fast one no longer
// than it must.
class FrameWatch {
public:
    FrameWatch(const std::string& displayName, XWindow window);
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    // Repaints seen so far: one per frame the program shows, and one for each time the
    // window system exposes the window.
    int frames();

private:
    XSession::Display* display_ = nullptr;
    unsigned long damage_ = 0;
    int damageEvent_ = 0;
    int frames_ = 0;
};
