// The real fountain binary under Xvfb, driven by real key, pointer and window events.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "FountainProcess.h"
#include "XSession.h"

namespace {

class FountainTest : public testing::Test {
protected:
    // Starts the program and waits for its window to appear.
    void SetUp() override {
        ASSERT_TRUE(x.topLevelWindows().empty()) << "a window was left over from another test";
        fountain.emplace();
        ASSERT_TRUE(waitUntil([&] { return !x.topLevelWindows().empty(); }))
            << "no window appeared; stderr: " << fountain->errors();
        window = x.topLevelWindows().front();
    }

    void TearDown() override {
        fountain.reset();
        waitUntil([&] { return x.topLevelWindows().empty(); });
    }

    bool hasGeometry(const XSession::Geometry& expected) {
        return waitUntil([&] { return x.geometry(window) == expected; }, std::chrono::seconds(5));
    }

    // Full screen means the screen's size; where the window system puts the drawable (with no
    // window manager, inside the window's 1-pixel border) is its own business.
    bool isFullScreen() {
        return waitUntil([&] {
            const auto where = x.geometry(window);
            return where.width == x.screenWidth() && where.height == x.screenHeight();
        }, std::chrono::seconds(5));
    }

    XSession x;
    std::optional<FountainProcess> fountain;
    XWindow window = 0;
};

TEST_F(FountainTest, OpensAnUntitled1280By720Window) {
    EXPECT_TRUE(waitUntil([&] {
        const auto where = x.geometry(window);
        return where.width == 1280 && where.height == 720;
    })) << x.geometry(window);
    EXPECT_EQ(x.title(window), "");
}

TEST_F(FountainTest, FTogglesFullScreenAndBackToTheWindowItWas) {
    ASSERT_TRUE(waitUntil([&] { return x.geometry(window).width == 1280; }));
    const XSession::Geometry windowed = x.geometry(window);

    x.tapKey(window, XK_F);
    EXPECT_TRUE(isFullScreen()) << x.geometry(window);
    x.tapKey(window, XK_F);
    EXPECT_TRUE(hasGeometry(windowed)) << x.geometry(window);
    x.tapKey(window, XK_f);
    EXPECT_TRUE(isFullScreen()) << x.geometry(window);
    x.tapKey(window, XK_f);
    EXPECT_TRUE(hasGeometry(windowed)) << x.geometry(window);
    EXPECT_TRUE(fountain->isRunning());
}

}  // namespace
