/*
 * Carries the program's calls into the kit's shared state and on to the window. The ofSet* calls
 * for name, id and icon only store values, which requestFor gathers when ofSetupOpenGL runs, so
 * later changes miss that request. ofRunApp needs the window already set, as it enters the loop
 * through it.
 */
#include "ofAppRunner.h"

#include <cstdlib>

#include "ofAppBaseWindow.h"
#include "ofBaseApp.h"
#include "ofFrameTiming.h"
#include "ofFullscreen.h"
#include "ofKitState.h"

namespace {

// Clearing the pointer after the delete makes a second call do nothing.
void exitHandler() {
    ofKitState& kit = ofKit();
    if (kit.app == nullptr) return;
    kit.app->exit();
    delete kit.app;
    kit.app = nullptr;
}

// What the program has asked for, as the window layer is told it.
ofWindowRequest requestFor(int width, int height, int windowMode) {
    const ofKitState& kit = ofKit();
    return {width,
            height,
            windowMode,
            kit.programName,
            kit.applicationId,
            kit.programIcon,
            kit.programIconImages};
}

}  // namespace

void ofSetProgramName(const std::string& name) { ofKit().programName = name; }

void ofSetApplicationId(const std::string& id) { ofKit().applicationId = id; }

void ofSetProgramIcon(const ofIconImage* images, int count) {
    ofKit().programIcon = images;
    ofKit().programIconImages = count;
}

void ofSetDoubleTapKey(int key) { ofKit().doubleTapKey = key; }

void ofSetupOpenGL(ofAppBaseWindow* window, int width, int height, int windowMode) {
    ofKit().window = window;
    ofKit().requestedWidth = width;
    ofKit().requestedHeight = height;
    window->setupOpenGL(requestFor(width, height, windowMode));
}

// The static is initialised once, so a second call reuses the first window whatever chooser it
// passes. release() leaves no owner to destroy the window at exit.
void ofSetupOpenGL(ofWindowChooser* chooser, int width, int height, int windowMode) {
    // One window per process, reachable for its whole life.
    static ofAppBaseWindow* const chosen =
        chooser->choose(requestFor(width, height, windowMode)).release();
    ofSetupOpenGL(chosen, width, height, windowMode);
}

void ofRunApp(ofBaseApp* app) {
    ofKitState& kit = ofKit();
    kit.app = app;
    app->mouseX = 0;
    app->mouseY = 0;
    // Registered before the loop, which never returns. Exit handlers run in reverse order, so the
    // app is gone before those registered during window set-up run.
    std::atexit(exitHandler);
    kit.window->runAppViaInfiniteLoop();
}

void ofSetFrameRate(int framesPerSecond) {
    ofApplyFrameRateCap(ofLoop(), static_cast<float>(framesPerSecond));
}

float ofGetFrameRate() { return ofLoop().frameRate; }

void ofSetVerticalSync(bool isEnabled) {
    // Before a window is set, the request is dropped, not kept for later.
    if (ofKit().window != nullptr) ofKit().window->setVerticalSync(isEnabled);
}

int ofGetWidth() { return ofLoop().width; }
int ofGetHeight() { return ofLoop().height; }

void ofSetFullscreen(bool fullscreen) { ofRequestFullscreen(ofLoop(), fullscreen); }

int ofGetWindowMode() { return ofLoop().windowMode; }
