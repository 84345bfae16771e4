// The real fountain binary under Xvfb, driven by real key, pointer and window events.
#include <X11/keysym.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FountainTest.h"
#include "GlyphText.h"

namespace {

TEST_F(DesktopTest, OpensAnUntitled1280By720Window) {
    EXPECT_TRUE(waitWhileDrawing([&] {
        const auto where = x.geometry(window);
        return where.width == 1280 && where.height == 720;
    })) << x.geometry(window);
    EXPECT_EQ(x.title(window), "");
}

TEST_F(DesktopTest, IsToldFromOtherProgramsWindowsThatOpenedFirst) {
    // Other programs' windows share the screen and may show before the program's: under Wine,
    // Wine's own processes'; on any desktop, a dialog that names no process at all, as xmessage
    // does when fluxbox's wallpaper helper finds no program to set the wallpaper with. The tests
    // must follow the program's window, not one that happened to show first. Each stays on the
    // screen for the cases after it.
    std::optional<FountainProcess> dialog;  // FountainProcess starts any program
    XWindow named = 0;
    struct Case {
        const char* stranger;
        std::function<void()> open;
        std::function<bool(XWindow)> isIt;
    };
    const Case cases[] = {
        {"a window that names another process",
         [&] {
             named = x.openWindowOfProcess({0, 0, 1280, 720}, getpid());
         },
         [&](XWindow candidate) { return candidate == named; }},
        {"a dialog that names no process",
         [&] {
             dialog.emplace(FountainProcess::Options{
                 {"xmessage", "-center", "I can't find an app to set the wallpaper with."}, {}});
         },
         [&](XWindow candidate) {
             return x.windowClass(candidate) == XSession::WindowClass{"xmessage", "Xmessage"};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stranger);
        ASSERT_TRUE(endProgram());
        c.open();
        XWindow stranger = 0;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (XWindow candidate : x.topLevelWindows()) {
                    if (c.isIt(candidate)) stranger = candidate;
                }
                return stranger != 0;
            },
            [&] { return dialog && !dialog->isRunning(); }))
            << "it did not show; on the screen: " << windowsOnScreen()
            << (dialog ? "; its stderr: " + dialog->errors() : "");
        ASSERT_NO_FATAL_FAILURE(start());
        EXPECT_NE(window, stranger);
        EXPECT_TRUE(waitForFrames());
    }
    x.destroyWindow(named);
}

TEST_F(FountainTest, DrawsWhiteDiscsAndPinkTextOnPureBlack) {
    XSession::Image shot;
    ASSERT_TRUE(waitWhileDrawing([&] {
        shot = x.capture(window);
        return particleCount(readText(shot, kOverlayColor, 10, 30)).value_or(0) >= 30;
    }));
    int black = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const uint32_t pixel = shot.at(x, y);
            if (pixel == kBlack) ++black;
            ASSERT_TRUE(pixel == kBlack || pixel == kWhite || pixel == kOverlayColor)
                << "pixel (" << x << ", " << y << ") is " << std::hex << pixel;
        }
    }
    EXPECT_GT(black, shot.width * shot.height * 9 / 10) << "the background is black";
}

TEST_F(DesktopTest, FTogglesFullScreenAndBackToTheWindowItWasWithoutDrifting) {
    ASSERT_TRUE(waitWhileDrawing([&] { return x.geometry(window).width == 1280; }));
    const XSession::Geometry windowed = placeWhereTheUserWants();
    ASSERT_FALSE(HasFailure());

    // Three round trips, with either letter: a window that creeps by a few pixels each time
    // is caught by the second.
    for (unsigned long key : {XK_F, XK_f, XK_F}) {
        SCOPED_TRACE(testing::Message() << "round trip with " << (key == XK_f ? "f" : "F"));
        x.tapKey(window, key);
        EXPECT_TRUE(isFullScreen()) << x.geometry(window);
        x.tapKey(window, key);
        EXPECT_TRUE(hasGeometry(windowed)) << x.geometry(window) << ", was " << windowed;
    }
    EXPECT_TRUE(fountain->isRunning());
}

TEST_F(DesktopTest, FPressedQuicklyEndsFullScreenOrWhereTheUserLeftIt) {
    ASSERT_TRUE(waitWhileDrawing([&] { return x.geometry(window).width == 1280; }));
    const XSession::Geometry windowed = placeWhereTheUserWants();
    ASSERT_FALSE(HasFailure());
    const XSession::Geometry fullScreen{0, 0, x.screenWidth(), x.screenHeight()};

    // Presses faster than a window manager carries out a switch: one that lands mid-switch
    // must not take the place the window passes through for the user's.
    for (int apartMillis : {20, 50, 100, 200}) {
        SCOPED_TRACE(testing::Message() << "presses " << apartMillis << " ms apart");
        for (int press = 0; press < 3; ++press) {
            if (press > 0) usleep(apartMillis * 1000);
            x.tapKey(window, XK_f);
        }
        ASSERT_TRUE(waitForFrames());
        XSession::Geometry now;
        ASSERT_TRUE(waitWhileDrawing([&] {
            now = x.geometry(window);
            return now == windowed || now == fullScreen;
        })) << x.geometry(window)
            << ": neither full screen nor " << windowed;
        if (now == fullScreen) x.tapKey(window, XK_f);
        EXPECT_TRUE(hasGeometry(windowed)) << x.geometry(window) << ", was " << windowed;
    }
}

TEST_F(DesktopTest, HoldingFDownSwitchesOnce) {
    ASSERT_TRUE(waitWhileDrawing([&] { return x.geometry(window).width == 1280; }));
    const XSession::Geometry windowed = x.geometry(window);
    const XSession::Geometry fullScreen{0, 0, x.screenWidth(), x.screenHeight()};
    // Repeats a few frames after the press, and many while it is held.
    const XSession::KeyRepeat serversOwn = x.keyRepeat();
    x.setKeyRepeat({150, 20});
    bool wentFullScreen = false, cameBack = false;
    const auto watch = [&] {
        const XSession::Geometry now = x.geometry(window);
        wentFullScreen = wentFullScreen || now == fullScreen;
        cameBack = cameBack || (wentFullScreen && now == windowed);
    };
    x.pressKey(window, XK_f);
    // Held for 45 of the program's frames, a second and a half at its pace.
    const int until = frames->frames() + 45;
    const bool held = waitWhileDrawing([&] {
        watch();
        return frames->frames() >= until;
    });
    x.releaseKey(XK_f);
    x.setKeyRepeat(serversOwn);
    ASSERT_TRUE(held);
    ASSERT_TRUE(waitWhileDrawing([&] {
        watch();
        return frames->frames() >= until + kFramesToSettle;
    }));
    EXPECT_TRUE(wentFullScreen);
    EXPECT_FALSE(cameBack) << "the held key's repeats switched it back";
    EXPECT_TRUE(isFullScreen()) << x.geometry(window);
    x.tapKey(window, XK_f);
    EXPECT_TRUE(hasGeometry(windowed)) << x.geometry(window) << ", was " << windowed;
}

TEST_F(X11FountainTest, AWindowNoManagerPlacesIsWhollyOnTheScreen) {
    // freeglut would leave it at (-1, -1), its top row and left column off the screen.
    const XSession::Geometry corner{0, 0, 1280, 720};
    EXPECT_TRUE(hasGeometry(corner)) << x.geometry(window);
    EXPECT_TRUE(goesFullScreenAndBackTo(corner));
}

TEST_F(X11FountainTest, BackFromFullScreenItTakesBackTheSizeAFrameDrawnLateTookFromIt) {
    // The test plays a window manager whose frames are drawn late, as GNOME 48's are: it put
    // the window back without a title bar, and now fits it under one.
    const XSession::Geometry corner{0, 0, 1280, 720};
    ASSERT_TRUE(hasGeometry(corner)) << x.geometry(window);
    ASSERT_TRUE(goesFullScreenAndBackTo(corner));
    x.fitIntoFrame(window, {0, 0, 39, 0}, {0, 39, 1280, 681});
    EXPECT_TRUE(hasGeometry(corner)) << x.geometry(window);

    // Once: a window the manager keeps shorter (a screen too small for it) is left so.
    x.fitIntoFrame(window, {0, 0, 39, 0}, {0, 39, 1280, 681});
    const XSession::Geometry kept{0, 39, 1280, 681};
    ASSERT_TRUE(waitForFrames());
    EXPECT_EQ(x.geometry(window), kept);

    // A change after the frame that is no such fit is the user's. (The window comes back where
    // it was left, at its own size.)
    ASSERT_TRUE(goesFullScreenAndBackTo({0, 39, 1280, 720}));
    const XSession::Geometry resized{0, 39, 1000, 600};
    x.fitIntoFrame(window, {0, 0, 39, 0}, resized);
    ASSERT_TRUE(waitForFrames());
    EXPECT_EQ(x.geometry(window), resized);
}

TEST_F(X11FountainTest, APressWhileTheWindowStandsInForItsFrameKeepsThePlaceBefore) {
    // The test plays a manager that first gives a window back from full screen its frame's
    // place and size, then fits it inside: GNOME 48 does, when the frame is drawn late.
    const XSession::Geometry corner{0, 0, 1280, 720};
    ASSERT_TRUE(hasGeometry(corner)) << x.geometry(window);
    ASSERT_TRUE(goesFullScreenAndBackTo(corner));
    const XSession::Geometry standingIn{50, 100, 1280, 759};
    x.fitIntoFrame(window, {0, 0, 39, 0}, standingIn);
    ASSERT_TRUE(hasGeometry(standingIn)) << x.geometry(window);
    ASSERT_TRUE(waitForFrames());
    EXPECT_TRUE(goesFullScreenAndBackTo(corner));
}

TEST_F(FountainTest, OtherKeysAndThePointerChangeNothing) {
    ASSERT_TRUE(waitWhileDrawing([&] { return x.geometry(window).width == 1280; }));
    const XSession::Geometry before = x.geometry(window);
    for (unsigned long key : {XK_a, XK_G, XK_space, XK_Right, XK_F1, XK_Home, XK_Page_Down}) {
        x.tapKey(window, key);
    }
    x.movePointer(before.x + 100, before.y + 100);
    x.pressButton(1);
    x.movePointer(before.x + 300, before.y + 250);
    x.releaseButton(1);
    x.pressButton(3);
    x.releaseButton(3);
    x.sync();
    ASSERT_TRUE(waitForFrames()) << "it stopped drawing";
    EXPECT_EQ(x.geometry(window), before);
    EXPECT_TRUE(fountain->isRunning());
}

TEST_F(DesktopTest, EscapeEndsItWithStatusZeroAndNothingPrinted) {
    x.tapKey(window, XK_Escape);
    expectQuietExitWithStatusZero();
}

TEST_F(DesktopTest, CloseMessageEndsItWithStatusZeroAndNothingPrinted) {
    x.sendDeleteWindow(window);
    expectQuietExitWithStatusZero();
}

TEST_F(DesktopTest, ClosingThroughTheWindowManagerEndsItWithStatusZeroAndNothingPrinted) {
    if (!x.hasWindowManager()) GTEST_SKIP() << "no window manager on this X server";
    x.closeThroughWindowManager(window);
    expectQuietExitWithStatusZero();
}

TEST_F(X11DesktopTest, DestroyedFromOutsideEndsItWithStatusZeroAndNothingPrinted) {
    // The destruction races the program's own drawing into the window, so try it often.
    for (int attempt = 0; attempt < 10; ++attempt) {
        SCOPED_TRACE(testing::Message() << "attempt " << attempt);
        if (attempt > 0) {
            ASSERT_TRUE(endProgram());
            ASSERT_NO_FATAL_FAILURE(start());
        }
        x.destroyWindow(window);
        expectQuietExitWithStatusZero();
        if (HasFailure()) break;
    }
}

TEST_F(FountainTest, OverlayShowsTheRateAndALevelledCount) {
    // Three launches a frame, each living about 170 frames (710 pixels at 3 to 6 a frame): the
    // count climbs for about 170 frames and then hovers near 500, however fast frames come.
    constexpr int kLevelled = 450;
    constexpr int kLevelledWithin = 3 * 170 * 2;  // repaints: three times the climb, at two a frame
    std::string rate, count;
    XSession::Image shot;
    auto read = [&] {
        shot = x.capture(window);
        rate = readText(shot, kOverlayColor, 10, 20);
        count = readText(shot, kOverlayColor, 10, 30);
    };
    const testing::AssertionResult levelled = waitWhileDrawing(
        [&] {
            read();
            return particleCount(count).value_or(0) >= kLevelled;
        },
        kLevelledWithin);
    if (const char* path = std::getenv("FOUNTAIN_SCREENSHOT")) writePpm(shot, path);
    ASSERT_TRUE(levelled) << "last read: \"" << rate << "\", \"" << count << "\"";

    // The figure's value depends on how fast this machine runs; the rule that makes it is
    // the unit tests' business, the pace the benchmark's.
    EXPECT_THAT(rate, testing::MatchesRegex("FPS: [0-9]+\\.[0-9]{7}"));
    EXPECT_GT(std::stod(rate.substr(5)), 0) << rate;
    // Everything in the overlay's colour is the two lines' ink.
    EXPECT_TRUE(pixelsOfColor(shot, kOverlayColor) == overlayInk(rate, count));

    // Once levelled it stays in its band, for two seconds' worth of frames.
    const int until = frames->frames() + 60;
    std::vector<std::string> outOfBand;
    EXPECT_TRUE(waitWhileDrawing(
        [&] {
            read();
            const std::optional<int> particles = particleCount(count);
            if (!particles || *particles <= 400 || *particles >= 620) outOfBand.push_back(count);
            return frames->frames() >= until;
        },
        61));
    EXPECT_THAT(outOfBand, testing::IsEmpty());
}

}  // namespace
