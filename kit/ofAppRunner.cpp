#include "ofAppRunner.h"

#include <cstdlib>

#include "ofAppBaseWindow.h"
#include "ofBaseApp.h"
#include "ofFrameLoop.h"
#include "ofWindowMode.h"

namespace {

ofAppBaseWindow* currentWindow = nullptr;
ofBaseApp* currentApp = nullptr;

void exitHandler() {
    if (currentApp == nullptr) return;
    currentApp->exit();
    delete currentApp;
    currentApp = nullptr;
}

}  // namespace

void ofSetupOpenGL(ofAppBaseWindow* window, int width, int height, int windowMode) {
    currentWindow = window;
    window->setupOpenGL(width, height, windowMode);
}

void ofRunApp(ofBaseApp* app) {
    currentApp = app;
    app->mouseX = 0;
    app->mouseY = 0;
    std::atexit(exitHandler);
    currentWindow->runAppViaInfiniteLoop(app);
}

void ofSetFrameRate(int framesPerSecond) {
    ofApplyFrameRateCap(ofLoop(), static_cast<float>(framesPerSecond));
}

float ofGetFrameRate() { return ofLoop().frameRate; }

void ofSetVerticalSync(bool isEnabled) {
    if (currentWindow != nullptr) currentWindow->setVerticalSync(isEnabled);
}

int ofGetWidth() { return ofLoop().width; }
int ofGetHeight() { return ofLoop().height; }

void ofSetFullscreen(bool fullscreen) { ofRequestFullscreen(ofLoop(), fullscreen); }
