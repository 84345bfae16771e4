// The events up from the window layer (declared in ofPlatform.h): the one place that decides.
#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "ofBaseApp.h"
#include "ofDisplayScale.h"
#include "ofFrameTiming.h"
#include "ofFullscreen.h"
#include "ofKeys.h"
#include "ofKitState.h"
#include "ofMath.h"
#include "ofPlatform.h"
#include "ofRefreshPacing.h"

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

// The app's pointer position, in logical pixels, from the window system's device pixels.
ofBaseApp& pointedApp(int& x, int& y) {
    ofKitState& kit = runningKit();
    x = ofLogicalPoint(x, kit.loop.displayScale);
    y = ofLogicalPoint(y, kit.loop.displayScale);
    kit.app->mouseX = x;
    kit.app->mouseY = y;
    return *kit.app;
}

// A drawable length in logical pixels: `expected` when the device pixels are what that length
// is made of at the scale. Below a scale of 1 several logical lengths share one device length,
// and a window made 1280 logical pixels wide must stay 1280 wide, not the nearest to 858 / 0.67.
int logicalLength(int devicePixels, float scale, int expected) {
    if (expected > 0 && ofDevicePixels(expected, scale) == devicePixels) return expected;
    return ofLogicalPixels(devicePixels, scale);
}

// The drawable area is width × height device pixels; the windowed size is the logical size
// it stands for when it is made of as many device pixels.
void setDrawableSize(ofLoopValues& loop, int deviceWidth, int deviceHeight) {
    loop.deviceWidth = deviceWidth;
    loop.deviceHeight = deviceHeight;
    loop.width = logicalLength(deviceWidth, loop.displayScale, loop.windowedWidth);
    loop.height = logicalLength(deviceHeight, loop.displayScale, loop.windowedHeight);
}

// Stamps the time, then update and one redisplay: the part of the idle step every loop shares.
void runIdlePass(ofKitState& kit) {
    kit.loop.previousStamp = elapsedMillis();
    kit.app->update();
    kit.window->postRedisplay();
}

}  // namespace

bool ofIsAppStarted() { return ofKit().app != nullptr; }
bool ofIsProcessExiting() { return ofKit().isProcessExiting; }
float ofReportedDisplayScale() { return ofLoop().displayScale; }
int ofReportedDeviceWidth() { return ofLoop().deviceWidth; }
int ofReportedDeviceHeight() { return ofLoop().deviceHeight; }

std::string ofProgramSettingVariable(const std::string& programName, const std::string& name) {
    std::string variable;
    for (const char c : programName) {
        variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return variable + "_" + name;
}

void ofInputWindowCreated(int windowMode, int width, int height, float scale) {
    assert(width >= 0 && height >= 0 && scale > 0);
    assert(windowMode == OF_WINDOW || windowMode == OF_FULLSCREEN || windowMode == OF_GAME_MODE);
    ofLoopValues& loop = ofKit().loop;
    loop = ofLoopValues{};
    loop.windowMode = windowMode;
    loop.isModeChangePending = true;
    loop.displayScale = scale;
    // The size the program asked for, if that is what the window system made.
    loop.windowedWidth = ofKit().requestedWidth;
    loop.windowedHeight = ofKit().requestedHeight;
    setDrawableSize(loop, width, height);
    loop.windowedWidth = loop.width;
    loop.windowedHeight = loop.height;
}

void ofInputWindowSystemFault(const std::string& description) {
    const std::string& name = ofKit().programName;
    std::fprintf(stderr, "%s%s%s\n", name.c_str(), name.empty() ? "" : ": ", description.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void ofStartApp() {
    ofKitState& kit = ofKit();
    ofBaseApp* const app = kit.app;
    assert(app != nullptr);
    assert(kit.window != nullptr && kit.clock != nullptr && kit.renderer != nullptr);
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

void ofInputPass(ofLoopSleeper& sleeper, bool isShown) {
    ofInputIdle(sleeper);
    if (isShown) ofInputDisplay();
}

void ofInputRefresh(double refreshMillis) {
    ofKitState& kit = runningKit();
    if (!kit.refreshPacer.takeRefresh(kit.loop, refreshMillis)) return;
    runIdlePass(kit);
    ofInputDisplay();
}

void ofInputDisplay() {
    ofKitState& kit = runningKit();
    ofLoopValues& loop = kit.loop;
    ofApplyPendingWindowMode(loop, *kit.window);

    kit.renderer->setViewport(loop.deviceWidth, loop.deviceHeight < 1 ? 1 : loop.deviceHeight);
    kit.renderer->clearToBackground();
    if (loop.isScreenSetupEnabled) kit.renderer->setupScreen(loop.width, loop.height);
    kit.app->draw();
    kit.renderer->flush();
    kit.window->swapBuffers();

    ofCountFrame(loop.framesSinceResize);
    ofUpdateFrameRate(loop, elapsedMillis());
    ofCountFrame(loop.frameCount);
}

void ofInputWindowSize(int width, int height) {
    assert(width >= 0 && height >= 0);
    ofKitState& kit = runningKit();
    setDrawableSize(kit.loop, width, height);
    ofNoteDrawableSize(kit.loop);
    kit.app->windowResized(kit.loop.width, kit.loop.height);
    kit.loop.framesSinceResize = 0;
}

void ofInputDisplayScale(float scale) {
    assert(scale > 0);
    ofKitState& kit = runningKit();
    ofLoopValues& loop = kit.loop;
    if (scale == loop.displayScale) return;
    loop.displayScale = scale;
    // Until the window system reports the new size, the same device pixels are fewer or more
    // logical ones.
    setDrawableSize(loop, loop.deviceWidth, loop.deviceHeight);
    // A window keeps its logical size: as many logical pixels at the new scale.
    if (loop.windowMode == OF_WINDOW) {
        kit.window->reshape(ofDevicePixels(loop.windowedWidth, scale),
                            ofDevicePixels(loop.windowedHeight, scale));
    }
}

void ofInputSmallestTextScale(float scale) {
    // Below 1 it would ask for less than the placement's own floor (ofTextPlacementScale).
    assert(scale >= 1);
    ofKit().loop.smallestTextScale = scale;
}

void ofInputKeyDown(int physicalKey, int key) {
    assert(ofIsKitKey(key));
    ofKitState& kit = runningKit();
    if (!kit.heldKeys.emplace(physicalKey, key).second) return;
    kit.app->keyPressed(key);
    // The key hook sees Escape first; the app cannot keep the process alive.
    if (key == OF_KEY_ESC) std::exit(0);
}

void ofInputKeyUp(int physicalKey, std::optional<int> key) {
    assert(!key || ofIsKitKey(*key));
    ofKitState& kit = runningKit();
    const auto held = kit.heldKeys.find(physicalKey);
    if (held != kit.heldKeys.end()) {
        key = held->second;
        kit.heldKeys.erase(held);
    }
    if (key) kit.app->keyReleased(*key);
}

void ofInputKey(int key, bool isDown) {
    isDown ? ofInputKeyDown(key, key) : ofInputKeyUp(key, key);
}

void ofInputDoubleTap() {
    const std::optional<int> key = runningKit().doubleTapKey;
    if (!key) return;
    // A key of its own, which no keyboard's number is.
    constexpr int kTap = -1;
    ofInputKeyDown(kTap, *key);
    ofInputKeyUp(kTap);
}

void ofInputKeyboardLost() {
    ofKitState& kit = runningKit();
    const std::map<int, int> held = std::exchange(kit.heldKeys, {});
    for (const auto& [physicalKey, key] : held) kit.app->keyReleased(key);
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

void ofInputWindowFittedIntoFrame() {
    ofKitState& kit = runningKit();
    ofRestoreWindowedPlace(kit.loop, *kit.window);
}

void ofInputClose() {
    // Exiting again from inside exit would be undefined, and would replace the status the
    // process is already ending with.
    if (!ofKit().isProcessExiting) std::exit(0);
}

void ofInputProcessExiting() { ofKit().isProcessExiting = true; }

void ofWatchProcessExit() {
    std::atexit([] {
        ofInputProcessExiting();
        ofCheckLeaksBeforeExit();
    });
}
