#pragma once

// The fixture of the Wayland cases: the real fountain as a client of a compositor whose output
// is a window on the test's X server (tests/xvfb.sh starts both; the test list names its folder
// in FOUNTAIN_COMPOSITOR_STATE), driven with XTest into that window, which the compositor hands
// to the client it has focused, and read back from it.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "FountainTest.h"

// Where the fountain's drawable area shows in the compositor's output, found by its overlay: the
// output's pixels there are the program's own.
struct WaylandContent {
    XSession::Geometry where;  // in the output's pixels
    XSession::Image image;     // its pixels
};

class WaylandTest : public testing::Test {
public:
    using Content = WaylandContent;

protected:
    // As long as the desktop cases wait, in the program's frames (FountainTest.h).
    static constexpr int kFramesForAChange = 300;
    static constexpr int kFramesToQuit = 150;
    // How long a wait goes without a repaint of the output before it takes whoever should
    // repaint it, the program or the compositor, for stopped.
    static constexpr std::chrono::seconds kStall{20};

    // Starts the program on the compositor and waits for its overlay.
    void SetUp() override;
    // Ends the program and waits for the output to be as it was before the case, alone on the X
    // server; fails the case when the compositor keeps the window, and kills the X clients of
    // any other window left, so that the next case can still run.
    void TearDown() override;
    // Finds the fixture's compositor: its socket, and its output on the X server; and puts the
    // compositor's pointer in the output's bottom-right corner.
    void findCompositor();

    // The program's drawable area as the compositor shows it now in `window` (the fixture's output
    // by default), once its overlay is on screen.
    std::optional<Content> content(std::optional<XWindow> window = std::nullopt);
    // Waits while the program draws (see DrawingProgress) for its drawable area to satisfy
    // `condition`; the last area seen goes to `seen`.
    testing::AssertionResult waitForContent(const std::function<bool(const Content&)>& condition,
                                            Content* seen = nullptr);
    // The exit status once the program has ended by itself, or nothing (saying why) once it has
    // shown it will not.
    std::optional<int> waitForExit();
    std::string whatItSaid();
    // Clicks libdecor's title bar above the drawable area `seen`, `fromRight` logical pixels left
    // of its right end: its buttons are 32 wide, the close box at the end, then maximise and
    // minimise. Weston, mutter and kwin without decorations leave the title bar to libdecor;
    // kwin's Breeze has its close box in the same place.
    void clickTitleBar(const Content& seen, int fromRight);

    // The program's environment on the compositor: WAYLAND_DISPLAY and XDG_RUNTIME_DIR name
    // the compositor's socket; DISPLAY stays set to the X server, so the program chooses Wayland
    // with X11 on offer. Mesa's EGL on a compositor without GL needs its software renderer asked
    // for by name.
    FountainProcess::Options options(const std::string& socket);

    XSession x;
    XWindow output = 0;   // the compositor's output, the one window on the X server
    std::string runtime;  // the compositor's runtime folder
    std::string socket;   // its socket's name
    std::optional<FountainProcess> fountain;
    std::optional<FrameWatch> frames;  // the compositor's repaints of its output
};
