/*
 * Runs testApp against a fake window and checks the state it leaves in ofLoop(), ofKit() and its
 * emitter. The fixture resets that shared state and sets a 1280 by 720 window before each test;
 * the test then calls setup() and, for the keys, keyPressed().
 */
#include "testApp.h"

#include <gtest/gtest.h>

#include <vector>

#include "FakePlatform.h"
#include "KitStateGuard.h"
#include "WindowSize.h"
#include "ofFrameTiming.h"
#include "ofKitState.h"

namespace {

// A window that records the swap-interval requests.
class SwapIntervalWindow : public FakeWindow {
public:
    using FakeWindow::FakeWindow;
    void setVerticalSync(bool isEnabled) override { requests.push_back(isEnabled); }
    std::vector<bool> requests;
};

// setup needs no real window: it only talks to the kit's state and the emitter.
class testAppTest : public KitStateTest {
protected:
    // The loop and kit state outlive a single test, so leftovers from an earlier one would
    // otherwise show up in these checks.
    void SetUp() override {
        ofLoop() = ofLoopValues{};
        ofLoop().isModeChangePending = false;
        ofKit().style = ofStyle{};
        ofKit().window = &window;
        setWindowSize(1280, 720);
    }
    // The program keeps its emitter for good; a test has to give it back itself.
    void TearDown() override { delete app.emitter; }
    testApp app;
    // Declared before window, which is constructed from it.
    Calls calls;
    SwapIntervalWindow window{calls};
};

TEST_F(testAppTest, SetupCapsTheRateAndPlacesTheEmitterNearTheBottomCentre) {
    app.setup();
    EXPECT_FALSE(app.fullscreen);
    // 1000 ms / 30 frames is 33.3, held as whole milliseconds.
    EXPECT_EQ(ofLoop().millisecondsPerFrame, 33);
    EXPECT_TRUE(ofLoop().isPacingOn);
    EXPECT_EQ(ofLoop().frameRate, 30.0f);
    EXPECT_EQ(window.requests, std::vector<bool>({true})) << "vertical sync asked for once";
    const float* background = ofKit().style.background;
    EXPECT_EQ(std::vector<float>(background, background + 4), std::vector<float>({0, 0, 0, 1}))
        << "opaque black";

    const ParticleEmitter& emitter = *app.emitter;
    EXPECT_EQ(emitter.position.x, 640.0f);
    // 720 - 10: the emitter sits ten pixels above the bottom edge.
    EXPECT_EQ(emitter.position.y, 710.0f);
    EXPECT_EQ(emitter.rate, 3);
    EXPECT_EQ(emitter.minSpeed, 3.0f);
    EXPECT_EQ(emitter.maxSpeed, 6.0f);
    EXPECT_EQ(emitter.angle, -90.0f);
    EXPECT_EQ(emitter.spread, 20.0f);
    EXPECT_EQ(emitter.particles.size(), 0u);
}

TEST_F(testAppTest, OddWindowSizeTruncatesTheCentre) {
    // Must come before setup(), which places the emitter from the size it finds.
    setWindowSize(1281, 721);
    app.setup();
    // 1281 / 2 is 640.5, cut to 640.
    EXPECT_EQ(app.emitter->position.x, 640.0f);
    EXPECT_EQ(app.emitter->position.y, 711.0f);
}

TEST_F(testAppTest, FTogglesFullScreenAndOtherKeysDoNothing) {
    app.setup();
    struct Step {
        int key;
        bool fullscreen;
    };
    // The steps share one app, so each expected state builds on the one before. 358 is 256 + 102,
    // the code of 'f', so a key cut to its low byte would toggle there.
    const Step steps[] = {
        {'F', true}, {'F', false},     {'f', true}, {'g', true}, {358, true},  // right arrow
        {257, true}, {70 + 256, true},  // F1, and a special code that ends in F's bits
        {27, true},  {'f', false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "key " << step.key);
        // Cleared before each key so that the last check sees only what this key requested.
        ofLoop().isModeChangePending = false;
        const bool wasFullscreen = app.fullscreen;
        app.keyPressed(step.key);
        EXPECT_EQ(app.fullscreen, step.fullscreen);
        EXPECT_EQ(ofLoop().windowMode, step.fullscreen ? OF_FULLSCREEN : OF_WINDOW);
        EXPECT_EQ(ofLoop().isModeChangePending, wasFullscreen != step.fullscreen);
    }
}

}  // namespace
