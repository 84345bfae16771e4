// The events up from the window layer (declared in ofPlatform.h): the one place that decides.
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "ofBaseApp.h"
#include "ofFrameTiming.h"
#include "ofFullscreen.h"
#include "ofKeys.h"
#include "ofKitState.h"
#include "ofMath.h"
#include "ofPlatform.h"

namespace {

int elapsedMillis() {
    const ofKitState& kit = ofKit();
    return ofMillisBetween(kit.elapsedTimeBase, kit.clock->tickCountMillis());
}

// Every event after the start needs the app the kit runs, and the window it runs it in.
ofKitState& runningKit() {
    ofKitState& kit = ofKit();
    assert(kit.app != nullptr && kit.window != nullptr);
    return kit;
}

ofBaseApp& pointedApp(int x, int y) {
    ofBaseApp& app = *runningKit().app;
    app.mouseX = x;
    app.mouseY = y;
    return app;
}

// Stamps the time, then update and one redisplay: the part of the idle step every loop shares.
void runIdlePass(ofKitState& kit) {
    kit.loop.previousStamp = elapsedMillis();
    kit.app->update();
    kit.window->postRedisplay();
}

}  // namespace

void ofInputWindowCreated(int windowMode, int width, int height) {
    assert(width >= 0 && height >= 0);
    assert(windowMode == OF_WINDOW || windowMode == OF_FULLSCREEN || windowMode == OF_GAME_MODE);
    ofLoopValues& loop = ofKit().loop;
    loop = ofLoopValues{};
    loop.windowMode = windowMode;
    loop.isModeChangePending = true;
    loop.windowedWidth = loop.width = width;
    loop.windowedHeight = loop.height = height;
}

void ofInputWindowSystemFault(const std::string& description) {
    const std::string& name = ofKit().programName;
    std::fprintf(stderr, "%s%s%s\n", name.c_str(), name.empty() ? "" : ": ", description.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void ofStartApp(ofBaseApp* app) {
    assert(app != nullptr);
    ofKitState& kit = ofKit();
    assert(kit.window != nullptr && kit.clock != nullptr && kit.renderer != nullptr);
    kit.app = app;
    kit.loop.framesSinceResize = 0;
    ofSeedRandom(kit.clock->tickCountMillis());
    kit.elapsedTimeBase = kit.clock->tickCountMillis();
    app->setup();
    app->update();
}

void ofInputIdle(ofLoopSleeper& sleeper) {
    ofKitState& kit = runningKit();
    if (const auto sleep = ofPacingSleepMillis(kit.loop, elapsedMillis())) {
        sleeper.sleepMillis(*sleep);
    }
    runIdlePass(kit);
}

void ofInputPacedIdle() { runIdlePass(runningKit()); }

void ofInputDisplay() {
    ofKitState& kit = runningKit();
    ofLoopValues& loop = kit.loop;
    ofApplyPendingWindowMode(loop, *kit.window);

    kit.renderer->setViewport(loop.width, loop.height < 1 ? 1 : loop.height);
    kit.renderer->clearToBackground();
    if (loop.isScreenSetupEnabled) kit.renderer->setupScreen(loop.width, loop.height);
    kit.app->draw();
    kit.window->swapBuffers();

    ofCountFrame(loop.framesSinceResize);
    ofUpdateFrameRate(loop, elapsedMillis());
    ofCountFrame(loop.frameCount);
}

void ofInputWindowSize(int width, int height) {
    assert(width >= 0 && height >= 0);
    ofKitState& kit = runningKit();
    kit.loop.width = width;
    kit.loop.height = height;
    kit.app->windowResized(width, height);
    kit.loop.framesSinceResize = 0;
}

void ofInputKey(int key, bool isDown) {
    assert(ofIsKitKey(key));
    ofBaseApp& app = *runningKit().app;
    if (!isDown) {
        app.keyReleased(key);
        return;
    }
    app.keyPressed(key);
    // The key hook sees Escape first; the app cannot keep the process alive.
    if (key == OF_KEY_ESC) std::exit(0);
}

void ofInputPointerButton(int button, bool isDown, int x, int y) {
    assert(button >= OF_MOUSE_BUTTON_LEFT);
    ofBaseApp& app = pointedApp(x, y);
    if (isDown) {
        ofKit().pressedButton = button;
        app.mousePressed(x, y, button);
    } else {
        app.mouseReleased(x, y, button);
        app.mouseReleased();
    }
}

void ofInputPointerMoved(int x, int y) { pointedApp(x, y).mouseMoved(x, y); }

void ofInputPointerDragged(int x, int y) {
    pointedApp(x, y).mouseDragged(x, y, ofKit().pressedButton);
}

void ofInputModeChangeAllowed() {
    ofKitState& kit = runningKit();
    ofApplyPendingWindowMode(kit.loop, *kit.window);
}

void ofInputFullscreenLeft() {
    ofKitState& kit = runningKit();
    if (kit.loop.windowMode != OF_FULLSCREEN) return;
    ofRequestFullscreen(kit.loop, false);
    ofApplyPendingWindowMode(kit.loop, *kit.window);
}

void ofInputClose() {
    // Exiting again from inside exit would be undefined, and would replace the status the
    // process is already ending with.
    if (!ofKit().isProcessExiting) std::exit(0);
}

void ofInputProcessExiting() { ofKit().isProcessExiting = true; }
