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

void setPointer(int x, int y) {
    ofBaseApp& app = *ofKit().app;
    app.mouseX = x;
    app.mouseY = y;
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
    assert(kit.windowSystem != nullptr && kit.clock != nullptr && kit.renderer != nullptr);
    kit.app = app;
    kit.loop.framesSinceResize = 0;
    ofSeedRandom(kit.clock->tickCountMillis());
    kit.elapsedTimeBase = kit.clock->tickCountMillis();
    app->setup();
    app->update();
}

void ofInputIdle() {
    ofKitState& kit = ofKit();
    assert(kit.app != nullptr);
    if (const auto sleep = ofPacingSleepMillis(kit.loop, elapsedMillis())) {
        kit.clock->sleepMillis(*sleep);
    }
    kit.loop.previousStamp = elapsedMillis();
    kit.app->update();
    kit.windowSystem->postRedisplay();
}

void ofInputDisplay() {
    ofKitState& kit = ofKit();
    assert(kit.app != nullptr);
    ofLoopValues& loop = kit.loop;
    ofApplyPendingWindowMode(loop, *kit.windowSystem);

    kit.renderer->setViewport(loop.width, loop.height < 1 ? 1 : loop.height);
    kit.renderer->clearToBackground();
    if (loop.isScreenSetupEnabled) kit.renderer->setupScreen(loop.width, loop.height);
    kit.app->draw();
    kit.windowSystem->swapBuffers();

    ofCountFrame(loop.framesSinceResize);
    ofUpdateFrameRate(loop, elapsedMillis());
    ofCountFrame(loop.frameCount);
}

void ofInputWindowSize(int width, int height) {
    assert(width >= 0 && height >= 0);
    ofKitState& kit = ofKit();
    assert(kit.app != nullptr);
    kit.loop.width = width;
    kit.loop.height = height;
    kit.app->windowResized(width, height);
    kit.loop.framesSinceResize = 0;
}

void ofInputCharacterKey(unsigned char character, bool isDown) {
    const int key = ofCharacterKey(character);
    ofBaseApp& app = *ofKit().app;
    if (!isDown) {
        app.keyReleased(key);
        return;
    }
    app.keyPressed(key);
    // The key hook sees Escape first; the app cannot keep the process alive.
    if (key == OF_KEY_ESC) std::exit(0);
}

void ofInputSpecialKey(int windowSystemCode, bool isDown) {
    // No quit test here: a special code never means Escape, even one whose low bits are 27.
    const int key = ofSpecialKey(windowSystemCode);
    ofBaseApp& app = *ofKit().app;
    isDown ? app.keyPressed(key) : app.keyReleased(key);
}

void ofInputPointerButton(int button, bool isDown, int x, int y) {
    ofKitState& kit = ofKit();
    setPointer(x, y);
    if (isDown) {
        kit.pressedButton = button;
        kit.app->mousePressed(x, y, button);
    } else {
        kit.app->mouseReleased(x, y, button);
        kit.app->mouseReleased();
    }
}

void ofInputPointerMoved(int x, int y) {
    setPointer(x, y);
    ofKit().app->mouseMoved(x, y);
}

void ofInputPointerDragged(int x, int y) {
    setPointer(x, y);
    ofKit().app->mouseDragged(x, y, ofKit().pressedButton);
}

void ofInputModeChangeAllowed() {
    ofKitState& kit = ofKit();
    assert(kit.windowSystem != nullptr);
    ofApplyPendingWindowMode(kit.loop, *kit.windowSystem);
}

void ofInputFullscreenLeft() {
    ofKitState& kit = ofKit();
    assert(kit.windowSystem != nullptr);
    if (kit.loop.windowMode != OF_FULLSCREEN) return;
    ofRequestFullscreen(kit.loop, false);
    ofApplyPendingWindowMode(kit.loop, *kit.windowSystem);
}

void ofInputClose() {
    // Exiting again from inside exit would be undefined, and would replace the status the
    // process is already ending with.
    if (!ofKit().isProcessExiting) std::exit(0);
}

void ofInputProcessExiting() { ofKit().isProcessExiting = true; }
