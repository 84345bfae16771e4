#include "ofAppWebWindow.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "ofClock_web.h"
#include "ofDisplayScale.h"
#include "ofGLES2Drawing.h"
#include "ofGraphics.h"
#include "ofKitState.h"
#include "ofPlatform.h"
#include "ofSoftwareDrawing.h"
#include "ofWebKeys.h"

// The page's side, in ofAppWebWindow.js.
extern "C" {
void ofWebListen();
void ofWebRequestFullscreen();
void ofWebExitFullscreen();
void ofWebSetCanvasSize(int width, int height);
int ofWebFittedWidth(int width, int height);
int ofWebPrefersOwnDrawing();
int ofWebMake2dContext();
void ofWebPutPixels(const uint8_t* pixels, int width, int height);
}

namespace {

constexpr const char* kCanvas = "#canvas";

// Gives the canvas a drawing buffer of width × height device pixels, shown at as many CSS
// pixels as cover them (which full screen overrides).
void resizeCanvas(int width, int height) {
    int currentWidth = 0;
    int currentHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &currentWidth, &currentHeight);
    ofWebSetCanvasSize(width, height);
    // Setting a canvas's size clears it, even to the size it has.
    if (width == currentWidth && height == currentHeight) return;
    ofInputWindowSize(width, height);
}

// The page's display scale: device pixels per CSS pixel, which the browser's zoom changes too.
float pageScale() { return static_cast<float>(emscripten_get_device_pixel_ratio()); }

// The scale at which a window of width × height logical pixels fits the page's space whole: at
// most the page's own, less where the space is smaller.
float fittedScale(int width, int height) {
    return static_cast<float>(ofWebFittedWidth(width, height)) / static_cast<float>(width);
}

// Full screen, the canvas covers width × height CSS pixels at the page's scale.
void fillScreen(int width, int height) {
    const float scale = pageScale();
    ofInputDisplayScale(scale);
    resizeCanvas(ofDevicePixels(width, scale), ofDevicePixels(height, scale));
}

// In the page, the canvas takes the window's logical size at the scale that fits it.
void fitPage() {
    const ofLoopValues& loop = ofLoop();
    const float scale = fittedScale(loop.windowedWidth, loop.windowedHeight);
    ofInputDisplayScale(scale);
    // Placed anew in its space even where its size stays.
    resizeCanvas(ofDevicePixels(loop.windowedWidth, scale),
                 ofDevicePixels(loop.windowedHeight, scale));
}

ofAppWebWindow& pageWindow() { return static_cast<ofAppWebWindow&>(*ofKit().window); }

void onProcessExit() { ofInputProcessExiting(); }

}  // namespace

void ofAppWebWindow::enterFullscreen() { ofWebRequestFullscreen(); }

void ofAppWebWindow::reshape(int width, int height) {
    ofWebExitFullscreen();
    resizeCanvas(width, height);
}

void ofAppWebWindow::swapBuffers() { ofFlushDrawing(); }

bool ofAppWebWindow::onAnimationFrame(double timeMillis) {
    // Exit handlers have run and the app is gone: the loop stops here.
    if (ofKit().isProcessExiting) return false;
    if (!pacer.takeRefresh(ofLoop(), timeMillis)) return true;
    const ofPassTime passTime(timeMillis);
    ofInputPacedIdle();
    if (isRedisplayPosted) {
        isRedisplayPosted = false;
        ofInputDisplay();
    }
    return true;
}

// The page's events, from ofAppWebWindow.js.
extern "C" {

EMSCRIPTEN_KEEPALIVE int ofWebOnAnimationFrame(double timeMillis) {
    return pageWindow().onAnimationFrame(timeMillis) ? 1 : 0;
}

// `code` names the key itself (KeyboardEvent.code), the same for its press, repeats and release.
EMSCRIPTEN_KEEPALIVE void ofWebOnKey(const char* key, const char* code, int location,
                                     int isControlDown, int isDown) {
    const int physicalKey = static_cast<int>(std::hash<std::string>{}(code));
    const auto translated = ofTranslateWebKey(key, location, isControlDown != 0);
    if (isDown == 0) {
        ofInputKeyUp(physicalKey, translated);
    } else if (translated) {
        ofInputKeyDown(physicalKey, *translated);
    }
    ofInputModeChangeAllowed();
}

EMSCRIPTEN_KEEPALIVE void ofWebOnKeyboardLost() { ofInputKeyboardLost(); }

// The page numbers buttons from 0 (left, middle, right, back, forward), as the kit does; it
// gives points in CSS pixels, which the kit takes as the device pixels they cover.
EMSCRIPTEN_KEEPALIVE void ofWebOnPointerButton(int button, int isDown, double x, double y) {
    const float scale = pageScale();
    ofInputPointerButton(button, isDown != 0, static_cast<int>(x * scale),
                         static_cast<int>(y * scale));
}

EMSCRIPTEN_KEEPALIVE void ofWebOnPointerMoved(double x, double y, int isButtonHeld) {
    const float scale = pageScale();
    const int deviceX = static_cast<int>(x * scale), deviceY = static_cast<int>(y * scale);
    isButtonHeld ? ofInputPointerDragged(deviceX, deviceY) : ofInputPointerMoved(deviceX, deviceY);
}

// The program's start, on the page's first animation frame at `timeMillis`.
EMSCRIPTEN_KEEPALIVE void ofWebOnStartFrame(double timeMillis) {
    const ofPassTime startTime(timeMillis);
    ofStartApp(pageWindow().startingApp());
}

// A double tap on a touch screen, which has no F key: the same as pressing it.
EMSCRIPTEN_KEEPALIVE void ofWebOnDoubleTap() {
    ofInputKey('f', true);
    ofInputModeChangeAllowed();
    ofInputKey('f', false);
}

// The canvas has gone full screen at width × height CSS pixels, or come out of it.
EMSCRIPTEN_KEEPALIVE void ofWebOnFullscreenChange(int isFullscreen, int width, int height) {
    if (isFullscreen) {
        fillScreen(width, height);
    } else {
        ofInputFullscreenLeft();
        fitPage();
    }
}

// The page's display scale or the space it gives the canvas has changed (the browser's zoom,
// its window moved to another monitor or resized, the page's messages grown); in full screen
// the canvas covers width × height CSS pixels.
EMSCRIPTEN_KEEPALIVE void ofWebOnLayoutChange(int isFullscreen, int width, int height) {
    if (isFullscreen) {
        fillScreen(width, height);
    } else {
        fitPage();
    }
}

}  // extern "C"

void ofAppWebWindow::setupOpenGL(int width, int height, int windowMode) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;  // the page behind never shows through
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;  // it would grey the discs' edges
    attributes.majorVersion = 1;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        ofWebPrefersOwnDrawing() ? 0 : emscripten_webgl_create_context(kCanvas, &attributes);
    if (context > 0) {
        emscripten_webgl_make_context_current(context);
        ofUseDrawing(ofGLES2Drawing());
    } else if (ofWebMake2dContext()) {
        // WebGL turned off, refused on this machine's GL (a browser's blocklist) or drawn in
        // software itself: the kit draws the same pixels itself.
        ofUseDrawing(ofSoftwareDrawing(ofWebPutPixels));
    } else {
        ofInputWindowSystemFault("this browser offers neither WebGL nor a 2-D canvas to draw on");
    }
    std::atexit(onProcessExit);

    const float scale = fittedScale(width, height);
    const int deviceWidth = ofDevicePixels(width, scale),
              deviceHeight = ofDevicePixels(height, scale);
    ofWebSetCanvasSize(deviceWidth, deviceHeight);
    ofSetupGraphicDefaults();
    ofInputWindowCreated(windowMode, deviceWidth, deviceHeight, scale);
}

void ofAppWebWindow::runAppViaInfiniteLoop(ofBaseApp* app) {
    appToStart = app;
    ofWebListen();
    emscripten_unwind_to_js_event_loop();
}
