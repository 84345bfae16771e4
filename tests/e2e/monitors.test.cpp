// The real program on a desktop of two monitors side by side, under a window manager.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "FountainTest.h"

namespace {

TEST_F(TwoMonitorDesktopTest, FullScreenCoversTheMonitorTheWindowIsOnAndComesBackInPlace) {
    const std::vector<XSession::Geometry> monitors = x.monitors();
    ASSERT_EQ(monitors.size(), 2u) << "this desktop has not two monitors";
    // A user drags the window once it shows the fountain. By its first frame the program has
    // told the manager how to take a position; a move before that lands by the frame's size off.
    ASSERT_TRUE(waitForFrames(1));
    ASSERT_TRUE(waitWhileDrawing([&] { return x.geometry(window).width == 1280; }));
    for (const XSession::Geometry& monitor : monitors) {
        SCOPED_TRACE(testing::Message() << "on the monitor " << monitor);
        // Well inside the monitor, as a user would drag it there.
        const int left = monitor.x + 200, top = monitor.y + 150;
        x.moveTo(window, left, top);
        ASSERT_TRUE(waitWhileDrawing([&] {
            const XSession::Geometry where = x.geometry(window);
            return where.x == left && where.y == top;
        })) << x.geometry(window);
        const XSession::Geometry windowed = x.geometry(window);
        // Twice, with either letter: a window that creeps is caught by the second.
        for (unsigned long key : {XK_F, XK_f}) {
            x.tapKey(window, key);
            EXPECT_TRUE(hasGeometry(monitor)) << x.geometry(window);
            x.tapKey(window, key);
            EXPECT_TRUE(hasGeometry(windowed)) << x.geometry(window) << ", was " << windowed;
        }
    }
    EXPECT_TRUE(fountain->isRunning());
}

}  // namespace
