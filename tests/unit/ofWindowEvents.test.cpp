#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "FakePlatform.h"
#include "ofAppRunner.h"
#include "ofFrameTiming.h"
#include "ofKeys.h"
#include "ofPlatform.h"
#include "ofRefreshPacing.h"
#include "ofWindowMode.h"

namespace {

using ofWindowEventsTest = FakePlatformTest;

TEST_F(ofWindowEventsTest, StartSeedsFromTheTickCountResetsTheTimeBaseThenSetsUpAndUpdatesOnce) {
    clock.now = 123456;
    uint32_t seedAtSetup = 0, baseAtSetup = 0;
    // A set-up that reads the kit state at the moment it runs.
    struct SetupProbe : HookLoggingApp {
        using HookLoggingApp::HookLoggingApp;
        void setup() override {
            HookLoggingApp::setup();
            if (onSetup) onSetup();
        }
        std::function<void()> onSetup;
    } probe(log);
    probe.onSetup = [&] {
        seedAtSetup = ofKit().randomState;
        baseAtSetup = ofKit().elapsedTimeBase;
    };
    ofLoop().framesSinceResize = 7;

    startApp(probe);
    EXPECT_EQ(takeCalls(), Calls({"setup", "update"})) << "the first frame must find particles";
    EXPECT_EQ(seedAtSetup, 123456u) << "the generator is seeded from the tick count";
    EXPECT_EQ(baseAtSetup, 123456u) << "elapsed time counts from just before set-up";
    EXPECT_EQ(ofLoop().framesSinceResize, 0);
}

TEST_F(ofWindowEventsTest, CreationStartsTheLoopAfreshAtTheCreatedSize) {
    // What a run before left behind must not survive a new window.
    ofLoop().frameCount = 12;
    ofLoop().framesSinceResize = 3;
    ofLoop().frameRate = 29.5f;
    ofLoop().windowedPosition = ofWindowPosition{300, 40};
    ofLoop().isPacingOn = true;
    ofLoop().isModeChangePending = false;

    ofInputWindowCreated(OF_WINDOW, 1280, 700);  // the window system granted less height
    const ofLoopValues& loop = ofLoop();
    EXPECT_EQ(loop.windowMode, OF_WINDOW);
    EXPECT_TRUE(loop.isModeChangePending);
    EXPECT_EQ(loop.windowedWidth, 1280);
    EXPECT_EQ(loop.windowedHeight, 700);
    EXPECT_EQ(loop.width, 1280);
    EXPECT_EQ(loop.height, 700);
    ASSERT_TRUE(loop.windowedPosition.has_value());
    EXPECT_EQ(loop.windowedPosition->x, -1);
    EXPECT_EQ(loop.windowedPosition->y, -1);
    EXPECT_EQ(loop.frameCount, 0);
    EXPECT_EQ(loop.framesSinceResize, 0);
    EXPECT_FALSE(loop.isPacingOn);
    EXPECT_EQ(loop.millisecondsPerFrame, 0);
    EXPECT_EQ(loop.previousStamp, 0);
    EXPECT_EQ(loop.frameRate, 60.0f);
    EXPECT_TRUE(loop.isScreenSetupEnabled);
    EXPECT_EQ(takeCalls(), Calls{}) << "creation calls nothing down or up";
}

TEST_F(ofWindowEventsTest, IdleSleepsThenStampsThenUpdatesThenAsksForOneFrame) {
    startApp(app);
    ofLoop().isPacingOn = true;
    ofLoop().millisecondsPerFrame = 33;
    ofLoop().frameCount = 1;
    ofLoop().previousStamp = 0;
    takeCalls();

    struct Case {
        uint32_t millisSinceStamp;
        Calls calls;
        int stamp;  // elapsed milliseconds the step records
    };
    const Case cases[] = {
        {10, {"sleep 23", "update", "redisplay"}, 33},
        {33, {"sleep 0", "update", "redisplay"}, 33},
        {40, {"update", "redisplay"}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.millisSinceStamp << " ms since the last stamp");
        ofLoop().previousStamp = 0;
        clock.now = ofKit().elapsedTimeBase + c.millisSinceStamp;
        int stampSeenByUpdate = -1;
        app.onUpdate = [&] {
            stampSeenByUpdate = ofLoop().previousStamp;
            clock.now += 5;  // an update that takes time does not move the stamp
        };
        ofInputIdle(clock);
        EXPECT_EQ(takeCalls(), c.calls);
        EXPECT_EQ(ofLoop().previousStamp, c.stamp);
        EXPECT_EQ(stampSeenByUpdate, c.stamp);
    }
}

TEST_F(ofWindowEventsTest, IdleNeverSleepsBeforeTheFirstFrame) {
    startApp(app);
    ofLoop().isPacingOn = true;
    ofLoop().millisecondsPerFrame = 33;
    takeCalls();
    ofInputIdle(clock);
    EXPECT_EQ(takeCalls(), Calls({"update", "redisplay"}));
}

TEST_F(ofWindowEventsTest, ARefreshNeverSleepsButStillStampsThenUpdates) {
    startApp(app);
    ofLoop().isPacingOn = true;
    ofLoop().millisecondsPerFrame = 33;
    ofLoop().frameCount = 1;
    ofLoop().previousStamp = 0;
    clock.now = ofKit().elapsedTimeBase + 10;
    takeCalls();
    ofInputRefresh(1000);
    const Calls calls = takeCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 2), Calls({"update", "redisplay"}))
        << "the refresh has paced the pass";
    EXPECT_EQ(ofLoop().previousStamp, 10);
}

TEST_F(ofWindowEventsTest, ARefreshRunsAPassOnlyOnceItsDeadlineHasCome) {
    startApp(app);
    ofLoop().isPacingOn = true;
    ofLoop().millisecondsPerFrame = 33;
    ofLoop().frameCount = 1;
    takeCalls();
    const Calls pass{"update", "redisplay", "viewport 1280x720", "clear", "screen 1280x720", "draw",
                     "flush",  "swap"};
    ofInputRefresh(1000);  // the first after the start runs, and sets the next deadline
    EXPECT_EQ(takeCalls(), pass);
    ofInputRefresh(1016.7);  // a 60 Hz refresh later: too early
    EXPECT_EQ(takeCalls(), Calls());
    ofInputRefresh(1033.3);
    EXPECT_EQ(takeCalls(), pass);
}

TEST_F(ofWindowEventsTest, APassDrawsOnlyWhereItsWindowIsShown) {
    startApp(app);
    takeCalls();
    ofInputPass(clock);
    EXPECT_EQ(takeCalls(), Calls({"update", "redisplay", "viewport 1280x720", "clear",
                                  "screen 1280x720", "draw", "flush", "swap"}));
    ofInputPass(clock, false);
    EXPECT_EQ(takeCalls(), Calls({"update", "redisplay"})) << "minimised: updates, no drawing";
}

TEST_F(ofWindowEventsTest, ADoubleTapIsTheKeyTheAppNamesOrNothing) {
    startApp(app);
    takeCalls();
    ofInputDoubleTap();
    EXPECT_EQ(takeCalls(), Calls());
    ofSetDoubleTapKey('f');
    ofInputDoubleTap();
    ofInputDoubleTap();
    EXPECT_EQ(takeCalls(), Calls({"pressed 102", "released 102", "pressed 102", "released 102"}));
}

TEST_F(ofWindowEventsTest, DisplayRunsItsStepsInOrderAtTheCurrentSize) {
    startApp(app);
    takeCalls();
    ofInputWindowSize(800, 600);
    EXPECT_EQ(takeCalls(), Calls({"resized 800x600"}));
    ofInputDisplay();
    EXPECT_EQ(takeCalls(),
              Calls({"viewport 800x600", "clear", "screen 800x600", "draw", "flush", "swap"}));
    EXPECT_EQ(ofLoop().frameCount, 1);
    EXPECT_EQ(ofLoop().framesSinceResize, 1);
    ofSetFullscreen(true);
    ofInputDisplay();
    EXPECT_EQ(takeCalls(), Calls({"fullscreen", "viewport 800x600", "clear", "screen 800x600",
                                  "draw", "flush", "swap"}))
        << "a pending mode change comes first";

    ofInputWindowSize(1280, 0);
    ofInputDisplay();
    EXPECT_EQ(takeCalls(), Calls({"resized 1280x0", "viewport 1280x1", "clear", "screen 1280x0",
                                  "draw", "flush", "swap"}))
        << "a height of 0 gets a viewport 1 pixel high";
    EXPECT_EQ(ofLoop().framesSinceResize, 1);
    EXPECT_EQ(ofLoop().frameCount, 3);
}

TEST_F(ofWindowEventsTest, TheFigureMeasuresTheFrameUpToItsSwapAndShowsNextFrame) {
    // A swap that takes 100 ms, in a frame that starts 100 ms after the time base: the frame
    // ends 0.2 s in, so the figure becomes 0.9 × 30 + 0.1 × 5.
    struct SlowSwap : FakeWindow {
        SlowSwap(Calls& log, FakeClock& clock) : FakeWindow(log), clock_(clock) {}
        void swapBuffers() override {
            FakeWindow::swapBuffers();
            clock_.now += 100;
        }
        FakeClock& clock_;
    } slowSwap(log, clock);
    ofKit().window = &slowSwap;
    ofLoop().frameRate = 30;
    startApp(app);
    float shown = 0;
    app.onDraw = [&] { shown = ofLoop().frameRate; };
    clock.now += 100;
    ofInputDisplay();
    EXPECT_EQ(shown, 30.0f) << "the first frame shows the capped figure";
    EXPECT_EQ(ofLoop().frameRate, 27.5f);
}

TEST_F(ofWindowEventsTest, FrameCountersStopAtTheirLargestValue) {
    startApp(app);
    ofLoop().frameCount = INT_MAX - 1;
    ofLoop().framesSinceResize = INT_MAX;
    ofInputDisplay();
    ofInputDisplay();
    EXPECT_EQ(ofLoop().frameCount, INT_MAX);
    EXPECT_EQ(ofLoop().framesSinceResize, INT_MAX);
}

TEST_F(ofWindowEventsTest, KeysReachTheHooksAsTheyCame) {
    startApp(app);
    takeCalls();
    ofInputKey('F', true);
    ofInputKey('F', false);
    ofInputKey(0xE9, true);
    ofInputKey(OF_KEY_RIGHT, true);
    ofInputKey(OF_KEY_RIGHT, false);
    ofInputKey(OF_KEY_SPECIAL + 27, true);  // a special key with Escape's low bits is not Escape
    ofInputKey(OF_KEY_F1, true);
    EXPECT_EQ(takeCalls(), Calls({"pressed 70", "released 70", "pressed 233", "pressed 358",
                                  "released 358", "pressed 283", "pressed 257"}));
    ofInputKey(27, false);
    EXPECT_EQ(takeCalls(), Calls({"released 27"})) << "only Escape going down quits";
}

TEST_F(ofWindowEventsTest, AHeldKeyIsOnePressAndComesUpWithItsPresssCode) {
    startApp(app);
    takeCalls();
    constexpr int kKeyF = 41, kKeyA = 38, kNeverPressed = 99;  // the window system's numbers
    // The auto-repeat, the last after Shift went down, then the release with Shift still down.
    ofInputKeyDown(kKeyF, 'f');
    ofInputKeyDown(kKeyF, 'f');
    ofInputKeyDown(kKeyF, 'F');
    ofInputKeyUp(kKeyF, 'F');
    EXPECT_EQ(takeCalls(), Calls({"pressed 102", "released 102"}));
    // Released with no press seen: as it types now, or nothing where it types nothing.
    ofInputKeyUp(kNeverPressed, 'g');
    ofInputKeyUp(kNeverPressed);
    EXPECT_EQ(takeCalls(), Calls({"released 103"}));

    // Keys held when the window loses the keyboard come up then; pressed again, they are new.
    ofInputKeyDown(kKeyF, 'f');
    ofInputKeyDown(kKeyA, 'a');
    ofInputKeyboardLost();
    ofInputKeyDown(kKeyF, 'f');
    ofInputKeyUp(kKeyA);
    EXPECT_EQ(takeCalls(),
              Calls({"pressed 102", "pressed 97", "released 97", "released 102", "pressed 102"}));
}

TEST_F(ofWindowEventsTest, PointerEventsReachTheHooksWithTheHeldButton) {
    startApp(app);
    takeCalls();
    ofInputPointerMoved(5, 6);
    ofInputPointerButton(2, true, 10, 20);
    ofInputPointerDragged(30, 40);
    ofInputPointerButton(2, false, 50, 60);
    EXPECT_EQ(takeCalls(), Calls({"moved 5,6", "pointer down 10,20 2", "dragged 30,40 2",
                                  "pointer up 50,60 2", "pointer up"}));
    EXPECT_EQ(app.mouseX, 50);
    EXPECT_EQ(app.mouseY, 60);
}

TEST_F(ofWindowEventsTest, OnAScaledDisplayTheAppSeesLogicalPixelsAndTheViewportDevicePixels) {
    // A 1280 × 720 window made at 150 %: 1920 × 1080 device pixels.
    ofInputWindowCreated(OF_WINDOW, 1920, 1080, 1.5f);
    EXPECT_EQ(ofGetWidth(), 1280);
    EXPECT_EQ(ofGetHeight(), 720);
    EXPECT_EQ(ofLoop().windowedWidth, 1280);
    EXPECT_EQ(ofLoop().windowedHeight, 720);
    startApp(app);
    takeCalls();
    ofInputDisplay();
    EXPECT_EQ(takeCalls(),
              Calls({"viewport 1920x1080", "clear", "screen 1280x720", "draw", "flush", "swap"}));

    ofInputWindowSize(1001, 601);  // a user's resize, to an odd number of device pixels
    EXPECT_EQ(takeCalls(), Calls({"resized 667x401"})) << "the nearest logical pixel";
    ofInputPointerMoved(1000, 600);
    ofInputPointerButton(OF_MOUSE_BUTTON_LEFT, true, 2, 1);
    EXPECT_EQ(takeCalls(), Calls({"moved 666,400", "pointer down 1,0 0"}))
        << "a point is the logical pixel it lies in";
}

TEST_F(ofWindowEventsTest, BelowScale1TheWindowKeepsTheLogicalSizeItWasMadeFor) {
    // A page zoomed out to 67 %: 1280 × 720 logical pixels are 857.6 × 482.4 device pixels, made
    // 858 × 482, which are also what 1281 × 719 would be made of.
    ofKit().requestedWidth = 1280;
    ofKit().requestedHeight = 720;
    ofInputWindowCreated(OF_WINDOW, 858, 482, 0.67f);
    EXPECT_EQ(ofGetWidth(), 1280);
    EXPECT_EQ(ofGetHeight(), 720);
    startApp(app);
    takeCalls();
    ofInputWindowSize(1000, 500);
    ofInputWindowSize(858, 482);
    EXPECT_EQ(takeCalls(), Calls({"resized 1493x746", "resized 1280x720"}));
}

TEST_F(ofWindowEventsTest, AScaleChangeKeepsTheWindowsLogicalSize) {
    ofInputWindowCreated(OF_WINDOW, 1280, 720, 1);
    startApp(app);
    takeCalls();
    // Dragged to a monitor at 200 %: the same device pixels are half as many logical ones
    // until the window system grants the size asked for.
    ofInputDisplayScale(2);
    EXPECT_EQ(takeCalls(), Calls({"reshape 2560x1440"}));
    EXPECT_EQ(ofGetWidth(), 640);
    ofInputWindowSize(2560, 1440);
    EXPECT_EQ(takeCalls(), Calls({"resized 1280x720"}));
    ofInputDisplayScale(2);
    EXPECT_EQ(takeCalls(), Calls{}) << "the same scale again asks for nothing";

    // In full screen the window stays as it is, and comes back at the new scale's size.
    ofSetFullscreen(true);
    ofInputDisplay();
    takeCalls();
    ofInputDisplayScale(1.25f);
    EXPECT_EQ(takeCalls(), Calls{});
    ofSetFullscreen(false);
    ofInputDisplay();
    EXPECT_EQ(takeCalls().front(), "reshape 1600x900");
}

TEST_F(ofWindowEventsTest, TheTextsSmallestScaleHoldsUntilAskedAgainAndANewWindowAsksNothing) {
    // Asked before the app is handed over, as a page asks while it makes its window.
    ofInputSmallestTextScale(3);
    startApp(app);
    EXPECT_EQ(ofLoop().smallestTextScale, 3);
    ofInputDisplayScale(1.5f);
    ofInputWindowSize(1920, 1080);
    EXPECT_EQ(ofLoop().smallestTextScale, 3) << "a scale or size of the window's own leaves it";
    ofInputSmallestTextScale(2);
    EXPECT_EQ(ofLoop().smallestTextScale, 2);
    ofInputWindowCreated(OF_WINDOW, 1280, 720, 1);
    EXPECT_EQ(ofLoop().smallestTextScale, 1);
}

#if GTEST_HAS_DEATH_TEST  // not where processes cannot be forked (the web build)
// Prints each key the hook sees, so a death test can tell whether it ran before the exit.
class PrintingApp : public ofBaseApp {
public:
    void keyPressed(int key) override { std::fprintf(stderr, "key %d\n", key); }
    void update() override { std::fprintf(stderr, "update\n"); }
    void draw() override { std::fprintf(stderr, "draw\n"); }
};

TEST_F(ofWindowEventsTest, EscapeEndsTheProcessWithStatusZeroAfterTheKeyHookSawIt) {
    PrintingApp printing;
    ofKit().app = &printing;
    EXPECT_EXIT(ofInputKey(27, true), testing::ExitedWithCode(0), "^key 27\n$");
}

TEST_F(ofWindowEventsTest, CloseEndsTheProcessWithStatusZeroBeforeAnyHook) {
    PrintingApp printing;
    ofKit().app = &printing;
    EXPECT_EXIT(ofInputClose(), testing::ExitedWithCode(0), "^$");
}

TEST_F(ofWindowEventsTest, CloseDuringTheProcessExitLeavesItsStatusAlone) {
    // As in the program: the window layer's exit handler runs first, then the window
    // library's clean-up destroys the window, which reports a close.
    auto exitWhileTheWindowCloses = [] {
        std::atexit([] { ofInputClose(); });
        std::atexit([] { ofInputProcessExiting(); });
        std::exit(3);
    };
    EXPECT_EXIT(exitWhileTheWindowCloses(), testing::ExitedWithCode(3), "^$");
}
#endif

}  // namespace
