#include "ofFullscreen.h"

#include <gtest/gtest.h>

#include "FakePlatform.h"

namespace {

class ofFullscreenTest : public testing::Test {
protected:
    ofFullscreenTest() {
        loop.windowedWidth = loop.width = 1280;
        loop.windowedHeight = loop.height = 720;
        loop.deviceWidth = 1280;
        loop.deviceHeight = 720;
    }
    // One display step's share of the mode switching, returning what it asked of the window.
    Calls displayStep() {
        calls.clear();
        ofApplyPendingWindowMode(loop, window);
        ++loop.frameCount;
        return calls;
    }
    // What the window system reports between the display steps: its size, and where it has
    // the window at that moment.
    void report(int width, int height, int x, int y) {
        loop.deviceWidth = window.width = width;
        loop.deviceHeight = window.height = height;
        window.x = x;
        window.y = y;
        ofNoteDrawableSize(loop);
    }
    ofLoopValues loop;
    Calls calls;
    FakeWindow window{calls};
};

TEST_F(ofFullscreenTest, FirstFrameLeavesTheCreatedWindowAsItIs) {
    // A request for the size it already has would be carried out a pass later, over any resize
    // made in between.
    EXPECT_TRUE(loop.isModeChangePending);
    EXPECT_EQ(displayStep(), Calls());
    EXPECT_FALSE(loop.isModeChangePending);
    EXPECT_EQ(displayStep(), Calls());
}

TEST_F(ofFullscreenTest, SwitchesAtTheNextFrameAndComesBackWhereItWas) {
    displayStep();
    ofRequestFullscreen(loop, true);
    EXPECT_TRUE(loop.isModeChangePending);
    EXPECT_EQ(displayStep(), Calls({"fullscreen"}));
    EXPECT_EQ(displayStep(), Calls());

    // The user's dragged size does not survive: the size read at creation comes back.
    loop.width = 2560;
    loop.height = 1600;
    ofRequestFullscreen(loop, false);
    EXPECT_EQ(displayStep(), Calls({"reshape 1280x720", "move 100,50"}));
}

TEST_F(ofFullscreenTest, AWindowWithNoKnownPlaceComesBackWithoutAMove) {
    // Wayland keeps a window's place to the compositor: a made-up position must not be recorded
    // and sent back.
    window.isPositionKnown = false;
    displayStep();
    ofRequestFullscreen(loop, true);
    EXPECT_EQ(displayStep(), Calls({"fullscreen"}));
    EXPECT_FALSE(loop.windowedPosition.has_value());
    ofRequestFullscreen(loop, false);
    EXPECT_EQ(displayStep(), Calls({"reshape 1280x720"}));
}

TEST_F(ofFullscreenTest, ComesBackWhereTheUserLeftItHoweverQuicklyFIsPressed) {
    displayStep();
    ofRequestFullscreen(loop, true);
    EXPECT_EQ(displayStep(), Calls({"fullscreen"}));
    report(2560, 1600, 0, 0);
    ofRequestFullscreen(loop, false);
    EXPECT_EQ(displayStep(), Calls({"reshape 1280x720", "move 100,50"}));

    // Pressed again before the window is back: it still reads full screen at the corner.
    ofRequestFullscreen(loop, true);
    EXPECT_EQ(displayStep(), Calls({"fullscreen"}));
    ofRequestFullscreen(loop, false);
    EXPECT_EQ(displayStep(), Calls({"reshape 1280x720", "move 100,50"}));
    // A late report of the full-screen size is not the window settling.
    report(2560, 1600, 0, 0);
    ofRequestFullscreen(loop, true);
    EXPECT_EQ(displayStep(), Calls({"fullscreen"}));
    ofRequestFullscreen(loop, false);
    EXPECT_EQ(displayStep(), Calls({"reshape 1280x720", "move 100,50"}));

    // Back at its windowed size, then moved by the user: that is the place from now on.
    report(1280, 720, 100, 50);
    window.x = 300;
    window.y = 200;
    ofRequestFullscreen(loop, true);
    EXPECT_EQ(displayStep(), Calls({"fullscreen"}));
    report(2560, 1600, 0, 0);
    ofRequestFullscreen(loop, false);
    EXPECT_EQ(displayStep(), Calls({"reshape 1280x720", "move 300,200"}));
}

TEST_F(ofFullscreenTest, APressWhileTheWindowIsMovedKeepsThePlaceBefore) {
    const auto roundTrip = [&] {
        ofRequestFullscreen(loop, true);
        EXPECT_EQ(displayStep(), Calls({"fullscreen"}));
        report(2560, 1600, 0, 0);
        ofRequestFullscreen(loop, false);
        return displayStep();
    };
    displayStep();
    EXPECT_EQ(roundTrip(), Calls({"reshape 1280x720", "move 100,50"}));
    report(1280, 720, 100, 50);

    // A window manager fitting the window into a frame moves and shortens it at once; the
    // press is carried out before the new size is reported.
    window.y = 89;
    window.height = 681;
    EXPECT_EQ(roundTrip(), Calls({"reshape 1280x720", "move 100,50"}));
    report(1280, 720, 100, 50);

    // One that first gives the window its frame's place and size: reported, and still not the
    // user's.
    report(1280, 759, 100, 11);
    window.isStandingInForItsFrame = true;
    EXPECT_EQ(roundTrip(), Calls({"reshape 1280x720", "move 100,50"}));
    window.isStandingInForItsFrame = false;
    report(1280, 720, 100, 50);

    // A window the user has resized and moved since is where the user left it.
    report(1000, 600, 300, 200);
    EXPECT_EQ(roundTrip(), Calls({"reshape 1280x720", "move 300,200"}));
}

TEST_F(ofFullscreenTest, AWindowFittedIntoItsFrameLateIsAskedBack) {
    displayStep();
    ofRequestFullscreen(loop, true);
    displayStep();
    ofRequestFullscreen(loop, false);
    EXPECT_EQ(displayStep(), Calls({"reshape 1280x720", "move 100,50"}));
    report(1280, 720, 100, 50);

    // The title bar comes back after the window, which the manager moves down and shortens.
    report(1280, 681, 100, 89);
    calls.clear();
    ofRestoreWindowedPlace(loop, window);
    EXPECT_EQ(calls, Calls({"reshape 1280x720", "move 100,50"}));
    // Until it is back at its size it is not where the user left it.
    ofRequestFullscreen(loop, true);
    EXPECT_EQ(displayStep(), Calls({"fullscreen"}));
    ofRequestFullscreen(loop, false);
    EXPECT_EQ(displayStep(), Calls({"reshape 1280x720", "move 100,50"}));
}

TEST_F(ofFullscreenTest, ALateFitIsUndoneOnlyInAWindowNowAtAnotherSize) {
    struct Case {
        const char* what;
        bool isFullscreenShown, isFullscreenAsked;
        int height;
        Calls expected;
        bool isSettledAfter;
    };
    const Case cases[] = {
        {"shortened", false, false, 681, {"reshape 1280x720", "move 100,50"}, false},
        {"at its size, perhaps moved by the user", false, false, 720, {}, true},
        // The switch reads no place mid-fit.
        {"shortened, full screen asked for", false, true, 681, {}, false},
        {"in full screen", true, true, 681, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loop = {};
        loop.windowedWidth = 1280;
        loop.windowedHeight = 720;
        loop.windowedPosition = ofWindowPosition{100, 50};
        loop.isModeChangePending = false;
        loop.isWindowedSettled = true;
        loop.shownMode = c.isFullscreenShown ? OF_FULLSCREEN : OF_WINDOW;
        if (c.isFullscreenAsked) ofRequestFullscreen(loop, true);
        window.height = c.height;
        calls.clear();
        ofRestoreWindowedPlace(loop, window);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(loop.isWindowedSettled, c.isSettledAfter);
    }
}

TEST_F(ofFullscreenTest, RepeatedRequestsForTheCurrentModeChangeNothing) {
    displayStep();
    ofRequestFullscreen(loop, false);
    EXPECT_FALSE(loop.isModeChangePending);
    ofRequestFullscreen(loop, true);
    displayStep();
    ofRequestFullscreen(loop, true);
    EXPECT_FALSE(loop.isModeChangePending);
    EXPECT_EQ(loop.windowMode, OF_FULLSCREEN);
}

TEST_F(ofFullscreenTest, TogglingTwiceBeforeAFrameLeavesTheWindowWhereItIs) {
    // The window never left: sending it to the place remembered before would move it from
    // where the user has it since (to (-1, -1) before any full screen).
    displayStep();
    ofRequestFullscreen(loop, true);
    ofRequestFullscreen(loop, false);
    EXPECT_EQ(loop.windowMode, OF_WINDOW);
    EXPECT_EQ(displayStep(), Calls());
}

TEST_F(ofFullscreenTest, GameModeIgnoresEverything) {
    loop.windowMode = OF_GAME_MODE;
    EXPECT_EQ(displayStep(), Calls());
    ofRequestFullscreen(loop, false);
    ofRequestFullscreen(loop, true);
    EXPECT_EQ(loop.windowMode, OF_GAME_MODE);
}

}  // namespace
