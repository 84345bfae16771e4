#include "ofAppWebWindow.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <cstdlib>

#include "ofClock_web.h"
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
int ofWebMake2dContext();
void ofWebPutPixels(const uint8_t* pixels, int width, int height);
}

namespace {

constexpr const char* kCanvas = "#canvas";

void resizeCanvas(int width, int height) {
    int currentWidth = 0;
    int currentHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &currentWidth, &currentHeight);
    // Setting a canvas's size clears it, even to the size it has.
    if (width == currentWidth && height == currentHeight) return;
    ofWebSetCanvasSize(width, height);
    ofInputWindowSize(width, height);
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

EMSCRIPTEN_KEEPALIVE void ofWebOnKey(const char* key, int location, int isControlDown, int isDown) {
    if (const auto translated = ofTranslateWebKey(key, location, isControlDown != 0)) {
        ofInputKey(*translated, isDown != 0);
    }
    ofInputModeChangeAllowed();
}

// The page numbers buttons from 0 (left, middle, right, back, forward), as the kit does.
EMSCRIPTEN_KEEPALIVE void ofWebOnPointerButton(int button, int isDown, int x, int y) {
    ofInputPointerButton(button, isDown != 0, x, y);
}

EMSCRIPTEN_KEEPALIVE void ofWebOnPointerMoved(int x, int y, int isButtonHeld) {
    isButtonHeld ? ofInputPointerDragged(x, y) : ofInputPointerMoved(x, y);
}

// The canvas has gone full screen at width × height CSS pixels, or come out of it.
EMSCRIPTEN_KEEPALIVE void ofWebOnFullscreenChange(int isFullscreen, int width, int height) {
    if (isFullscreen) {
        resizeCanvas(width, height);
    } else {
        ofInputFullscreenLeft();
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
        emscripten_webgl_create_context(kCanvas, &attributes);
    if (context > 0) {
        emscripten_webgl_make_context_current(context);
        ofUseDrawing(ofGLES2Drawing());
    } else if (ofWebMake2dContext()) {
        // WebGL turned off, or refused on this machine's GL (a browser's blocklist): the kit
        // draws the same pixels itself.
        ofUseDrawing(ofSoftwareDrawing(ofWebPutPixels));
    } else {
        ofInputWindowSystemFault("this browser offers neither WebGL nor a 2-D canvas to draw on");
    }
    std::atexit(onProcessExit);

    ofWebSetCanvasSize(width, height);
    ofSetupGraphicDefaults();
    ofInputWindowCreated(windowMode, width, height);
}

void ofAppWebWindow::runAppViaInfiniteLoop(ofBaseApp* app) {
    ofStartApp(app);
    ofWebListen();
    emscripten_unwind_to_js_event_loop();
}
