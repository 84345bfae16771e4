#pragma once

// The platform under the kit's shared loop, faked: every call made down to the window, the
// clock and the renderer, and every hook called up in a HookLoggingApp, goes into one log, so
// a test sees their order. The clock moves only when slept or told to.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "KitStateGuard.h"
#include "ofBaseApp.h"
#include "ofKitState.h"
#include "ofPlatform.h"

using Calls = std::vector<std::string>;

class FakeWindow : public ofAppBaseWindow {
public:
    explicit FakeWindow(Calls& log) : log_(log) {}
    void setupOpenGL(const ofWindowRequest&) override {}
    void runAppViaInfiniteLoop() override {}
    void setVerticalSync(bool) override {}
    std::optional<ofWindowPlace> windowPlace() override {
        if (!isPositionKnown) return std::nullopt;
        return ofWindowPlace{{x, y}, width, height, isStandingInForItsFrame};
    }
    void enterFullscreen() override { log_.push_back("fullscreen"); }
    void reshape(int width, int height) override {
        log_.push_back("reshape " + std::to_string(width) + "x" + std::to_string(height));
    }
    void moveTo(ofWindowPosition to) override {
        log_.push_back("move " + std::to_string(to.x) + "," + std::to_string(to.y));
    }
    void swapBuffers() override { log_.push_back("swap"); }
    void postRedisplay() override { log_.push_back("redisplay"); }
    int x = 100, y = 50;             // where the window system says the window is
    int width = 1280, height = 720;  // and its drawable size there, as it is now
    bool isPositionKnown = true;     // false: a window system that keeps it to itself
    bool isStandingInForItsFrame = false;

private:
    Calls& log_;
};

class FakeClock : public ofLoopClock, public ofLoopSleeper {
public:
    explicit FakeClock(Calls& log) : log_(log) {}
    uint32_t tickCountMillis() override { return now; }
    void sleepMillis(int milliseconds) override {
        log_.push_back("sleep " + std::to_string(milliseconds));
        now += static_cast<uint32_t>(milliseconds);
    }
    uint32_t now = 5000;

private:
    Calls& log_;
};

class FakeRenderer : public ofFrameRenderer {
public:
    explicit FakeRenderer(Calls& log) : log_(log) {}
    void setViewport(int width, int height) override {
        log_.push_back("viewport " + std::to_string(width) + "x" + std::to_string(height));
    }
    void clearToBackground() override { log_.push_back("clear"); }
    void flush() override { log_.push_back("flush"); }
    void setupScreen(int width, int height) override {
        log_.push_back("screen " + std::to_string(width) + "x" + std::to_string(height));
    }

private:
    Calls& log_;
};

// Logs each hook; `onUpdate` and `onDraw` let a test act inside a step (move the clock, read
// the figure the frame would show).
class HookLoggingApp : public ofBaseApp {
public:
    explicit HookLoggingApp(Calls& log) : log_(log) {}
    void setup() override { log_.push_back("setup"); }
    void update() override {
        log_.push_back("update");
        if (onUpdate) onUpdate();
    }
    void draw() override {
        log_.push_back("draw");
        if (onDraw) onDraw();
    }
    void windowResized(int width, int height) override {
        log_.push_back("resized " + std::to_string(width) + "x" + std::to_string(height));
    }
    void keyPressed(int key) override { log_.push_back("pressed " + std::to_string(key)); }
    void keyReleased(int key) override { log_.push_back("released " + std::to_string(key)); }
    void mouseMoved(int x, int y) override {
        log_.push_back("moved " + std::to_string(x) + "," + std::to_string(y));
    }
    void mouseDragged(int x, int y, int button) override {
        log_.push_back("dragged " + std::to_string(x) + "," + std::to_string(y) + " " +
                       std::to_string(button));
    }
    void mousePressed(int x, int y, int button) override {
        log_.push_back("pointer down " + std::to_string(x) + "," + std::to_string(y) + " " +
                       std::to_string(button));
    }
    void mouseReleased(int x, int y, int button) override {
        log_.push_back("pointer up " + std::to_string(x) + "," + std::to_string(y) + " " +
                       std::to_string(button));
    }
    void mouseReleased() override { log_.push_back("pointer up"); }
    std::function<void()> onUpdate, onDraw;

private:
    Calls& log_;
};

// Puts the fakes under the kit for one test, with a 1280 × 720 window just created; the
// guard puts the real clock and renderer back afterwards.
class FakePlatformTest : public KitStateTest {
protected:
    void SetUp() override {
        ofKitState& kit = ofKit();
        kit.loop = ofLoopValues{};
        kit.loop.windowedWidth = kit.loop.width = kit.loop.deviceWidth = 1280;
        kit.loop.windowedHeight = kit.loop.height = kit.loop.deviceHeight = 720;
        kit.window = &window;
        kit.clock = &clock;
        kit.renderer = &renderer;
        kit.isProcessExiting = false;
    }
    // Makes `started` the kit's app, as the program's run call does, and starts it.
    void startApp(ofBaseApp& started) {
        ofKit().app = &started;
        ofStartApp();
    }
    // The calls logged since the last look.
    Calls takeCalls() {
        Calls taken;
        taken.swap(log);
        return taken;
    }

    Calls log;
    FakeWindow window{log};
    FakeClock clock{log};
    FakeRenderer renderer{log};
    HookLoggingApp app{log};
};
