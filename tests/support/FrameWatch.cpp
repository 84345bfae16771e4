#include "FrameWatch.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <stdexcept>

FrameWatch::FrameWatch(const std::string& displayName, XWindow window)
    : display_(XOpenDisplay(displayName.c_str())) {
    if (display_ == nullptr) throw std::runtime_error("cannot open " + displayName);
    int error = 0;
    if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
        XCloseDisplay(display_);
        throw std::runtime_error("no DAMAGE extension on " + displayName);
    }
    // Every repaint reports, whether or not anyone has looked at the one before.
    damage_ = XDamageCreate(display_, window, XDamageReportRawRectangles);
    XSync(display_, False);
}

FrameWatch::~FrameWatch() { XCloseDisplay(display_); }

int FrameWatch::frames() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        // A repaint of several rectangles reports each, the last without `more`.
        if (event.type == damageEvent_ + XDamageNotify &&
            !reinterpret_cast<XDamageNotifyEvent&>(event).more) {
            ++frames_;
        }
    }
    return frames_;
}
