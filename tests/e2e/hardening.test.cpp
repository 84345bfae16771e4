// The real program against hostile input: key and pointer storms, tiny windows, no display,
// and a run under valgrind.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "FountainTest.h"

namespace {

TEST_F(FountainTest, SurvivesAStormOfKeysAndPointerEvents) {
    ASSERT_TRUE(waitWhileDrawing([&] { return x.geometry(window).width == 1280; }));
    x.moveTo(window, 20, 20);
    ASSERT_TRUE(waitWhileDrawing([&] { return x.geometry(window).x == 20; }));
    const XSession::Geometry windowed = x.geometry(window);

    for (unsigned long key = XK_space; key <= XK_asciitilde; ++key) {
        if (key != XK_F && key != XK_f) x.tapKey(window, key);
    }
    const unsigned long specials[] = {
        XK_Left,      XK_Right,  XK_Up, XK_Down, XK_Home, XK_End, XK_Page_Up,
        XK_Page_Down, XK_Insert, XK_F1, XK_F2,   XK_F3,   XK_F4,  XK_F5,
        XK_F6,        XK_F7,     XK_F8, XK_F9,   XK_F10,  XK_F11, XK_F12,
    };
    for (unsigned long key : specials) x.tapKey(window, key);
    for (int i = 0; i < 40; ++i) {
        x.movePointer(windowed.x + 13 * i, windowed.y + 7 * i);
        x.pressButton(1 + i % 3);
        x.movePointer(windowed.x + 600 - 5 * i, windowed.y + 300);
        x.releaseButton(1 + i % 3);
    }
    ASSERT_TRUE(waitForFrames()) << fountain->errors();
    EXPECT_EQ(x.geometry(window), windowed);

    // Eleven switches in quick succession, some within one frame: an odd count ends full.
    for (int i = 0; i < 11; ++i) x.tapKey(window, i % 2 ? XK_f : XK_F);
    EXPECT_TRUE(isFullScreen()) << x.geometry(window);
    x.tapKey(window, XK_F);
    EXPECT_TRUE(waitWhileDrawing([&] { return x.geometry(window).width == 1280; }))
        << x.geometry(window);

    x.tapKey(window, XK_Escape);
    expectQuietExitWithStatusZero();
}

TEST_F(X11FountainTest, AResizeAsSoonAsTheWindowAppearsIsKept) {
    // The window is resized before, or just after, the first frame: nothing the program does
    // at start-up may put the old size back.
    x.resize(window, 1280, 25);
    ASSERT_TRUE(waitWhileDrawing([&] { return x.geometry(window).height == 25; }));
    ASSERT_TRUE(waitForFrames()) << "it stopped drawing";
    EXPECT_EQ(x.geometry(window).height, 25) << x.geometry(window);
}

TEST_F(FountainTest, TinyWindowsDropTheOverlayLinesThatStartOutside) {
    if (isUnderWineThatIgnoresOutsideChanges()) GTEST_SKIP() << "the program is never told";
    x.moveTo(window, 20, 20);
    // Each step shrinks the window across a line's start point, so the frame left over from
    // the step before still shows what must now be gone: a pass means a new frame was drawn.
    struct Step {
        int width, height;
        bool hasFirst, hasSecond;
    };
    const Step steps[] = {
        {1280, 720, true, true}, {1280, 25, true, false}, {1280, 19, false, false},
        {300, 40, true, true},   {9, 720, false, false},  {1, 1, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.width << "x" << step.height << " window");
        x.resize(window, step.width, step.height);
        std::string first, second;
        int lowestInkedRow = -1;
        const testing::AssertionResult shown = waitWhileDrawing([&] {
            const XSession::Image shot = x.capture(window);
            if (shot.width != step.width || shot.height != step.height) return false;
            first = readText(shot, kOverlayColor, 10, 20);
            second = readText(shot, kOverlayColor, 10, 30);
            lowestInkedRow = -1;
            for (auto pixel : pixelsOfColor(shot, kOverlayColor)) {
                lowestInkedRow = std::max(lowestInkedRow, pixel.second);
            }
            const bool firstShown = first.rfind("FPS: ", 0) == 0;
            const bool secondShown = particleCount(second).has_value();
            if (step.hasSecond) return firstShown && secondShown;
            if (step.hasFirst) return firstShown && lowestInkedRow <= 20;
            return lowestInkedRow == -1;
        });
        EXPECT_TRUE(shown) << "read \"" << first << "\" and \"" << second << "\", lowest inked row "
                           << lowestInkedRow;
        ASSERT_TRUE(fountain->isRunning()) << fountain->errors();
    }
}

TEST_F(FountainTest, SpawnPointOutsideTheWindowLeavesThreeParticles) {
    if (isUnderWineThatIgnoresOutsideChanges()) GTEST_SKIP() << "the program is never told";
    x.moveTo(window, 20, 20);
    ASSERT_TRUE(
        waitWhileDrawing([&] { return particleCount(readOverlay().second).value_or(0) > 30; }));
    x.resize(window, 600, 700);  // left of x = 640 and above y = 710
    // The slowest particle, at 3 pixels a frame, is gone within 240 frames.
    EXPECT_TRUE(waitWhileDrawing([&] { return readOverlay().second == "Particles: 3"; }, 2 * 240))
        << readOverlay().second;
    // And it stays there, frame after frame.
    const int until = frames->frames() + kFramesToSettle;
    EXPECT_TRUE(waitWhileDrawing(
        [&] {
            EXPECT_EQ(readOverlay().second, "Particles: 3");
            return frames->frames() >= until;
        },
        kFramesToSettle + 1));
}

// A display name no X server on this machine answers to: other test runs start servers of
// their own, on numbers they pick, so a fixed number may well be taken.
std::string unusedDisplay() {
    for (int number = 4000;; ++number) {
        const std::string name = ":" + std::to_string(number);
        XSession::Display* display = XSession::tryOpen(name);
        if (display == nullptr) return name;
        XSession::close(display);
    }
}

TEST(FountainWithoutDisplayTest, EndsAtOnceSayingWhichDisplayAndWhatToDo) {
    struct Case {
        std::optional<std::string> display;  // nullopt: DISPLAY unset
        std::string windowSystem;            // the user's choice, empty for none
        std::string says;
    };
    const std::string unused = unusedDisplay();
    const std::string neither =
        "fountain: no display: neither WAYLAND_DISPLAY nor DISPLAY is set; one must name a "
        "running Wayland compositor or X server";
    const std::string noX =
        "fountain: no X display: DISPLAY is not set; it must name a running X server";
    const Case cases[] = {
        {std::nullopt, "", neither},
        {"", "", neither},
        {std::nullopt, "x11", noX},  // X11 named: its own fault alone
        {unused, "",
         "fountain: cannot open the X display \"" + unused +
             "\": DISPLAY must name a running X server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "DISPLAY=" << c.display.value_or("(unset)")
                                        << " FOUNTAIN_WINDOW_SYSTEM=" << c.windowSystem);
        FountainProcess::Options options;
        options.unsetVariables = {"DISPLAY"};
        options.command = {"env", "FOUNTAIN_WINDOW_SYSTEM=" + c.windowSystem};
        if (c.display) options.command.push_back("DISPLAY=" + *c.display);
        options.command.push_back(FOUNTAIN_EXECUTABLE);
        FountainProcess fountain(options);
        const std::optional<int> status = fountain.waitForExit();
        ASSERT_TRUE(status) << "still running without a display";
        EXPECT_EQ(*status, 1);
        EXPECT_EQ(fountain.output(), "");
        const std::string errors = fountain.errors();
        EXPECT_EQ(errors.rfind(c.says, 0), 0u) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

// The real program under valgrind's memcheck: no invalid access, no use of uninitialised
// values, for a few seconds of frames and a switch to full screen and back.
class FountainUnderValgrindTest : public FountainTest {
protected:
    void SetUp() override {
#ifdef FOUNTAIN_SANITIZERS
        GTEST_SKIP() << "valgrind cannot run a sanitizer build";
#endif
        FountainTest::SetUp();
    }
    FountainProcess::Options options() override {
        return {
            {"valgrind", "--error-exitcode=99", "--track-origins=yes",
             "--suppressions=" VALGRIND_SUPPRESSIONS, "--log-file=" + logPath, FOUNTAIN_EXECUTABLE},
            {}};
    }
    // Of this test process alone: other runs on the machine write theirs beside it.
    const std::string logPath =
        testing::TempDir() + "fountain-valgrind-" + std::to_string(getpid()) + ".log";
};

TEST_F(FountainUnderValgrindTest, ReportsNoMemoryErrors) {
    // Twenty frames under memcheck; slow, but every frame counts up. Its first frame alone
    // takes it seconds of work, which a busy machine stretches as it likes.
    stall = std::chrono::seconds(120);
    workIsProgress = true;
    EXPECT_TRUE(
        waitWhileDrawing([&] { return particleCount(readOverlay().second).value_or(0) >= 60; }));
    x.tapKey(window, XK_F);
    EXPECT_TRUE(isFullScreen());
    x.tapKey(window, XK_F);
    EXPECT_TRUE(waitWhileDrawing([&] { return x.geometry(window).width == 1280; }));
    x.tapKey(window, XK_Escape);
    const std::optional<int> status = waitForExit();
    std::stringstream log;
    log << std::ifstream(logPath).rdbuf();
    EXPECT_EQ(status, std::optional<int>(0)) << log.str();
    EXPECT_NE(log.str().find("ERROR SUMMARY: 0 errors"), std::string::npos) << log.str();
}

}  // namespace
