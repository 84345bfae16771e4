#include "ofAppWebWindow.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <cstdlib>

#include "ofFrameTiming.h"
#include "ofGraphics.h"
#include "ofKitState.h"
#include "ofPlatform.h"
#include "ofWebKeys.h"
#include "ofWindowMode.h"

// The page's side, in ofAppWebWindow.js.
extern "C" {
void ofWebListen();
void ofWebRequestFullscreen();
void ofWebExitFullscreen();
void ofWebSetCanvasSize(int width, int height);
}

namespace {

constexpr const char* kCanvas = "#canvas";

bool isRedisplayPosted = false;

void resizeCanvas(int width, int height) {
    int currentWidth = 0;
    int currentHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &currentWidth, &currentHeight);
    // Setting a canvas's size clears it, even to the size it has.
    if (width == currentWidth && height == currentHeight) return;
    ofWebSetCanvasSize(width, height);
    ofInputWindowSize(width, height);
}

class WebWindowSystem : public ofWindowSystem {
public:
    // A canvas has no place on the desktop of its own: it stays where the page puts it.
    int windowX() override { return 0; }
    int windowY() override { return 0; }
    void moveTo(int, int) override {}
    // The browser grants it while it delivers the user's key (ofInputModeChangeAllowed), and
    // reports it done with the canvas's new size.
    void enterFullscreen() override { ofWebRequestFullscreen(); }
    void reshape(int width, int height) override {
        ofWebExitFullscreen();
        resizeCanvas(width, height);
    }
    // The browser shows what was drawn when the animation frame's callback returns.
    void swapBuffers() override { ofFlushDrawing(); }
    void postRedisplay() override { isRedisplayPosted = true; }
};

void onProcessExit() { ofInputProcessExiting(); }

}  // namespace

// The page's events, from ofAppWebWindow.js.
extern "C" {

EMSCRIPTEN_KEEPALIVE int ofWebOnAnimationFrame(double timeMillis) {
    // Exit handlers have run and the app is gone: the loop stops here.
    if (ofKit().isProcessExiting) return 0;
    if (!ofTakeRefresh(ofLoop(), timeMillis)) return 1;
    ofInputIdle();
    if (isRedisplayPosted) {
        isRedisplayPosted = false;
        ofInputDisplay();
    }
    return 1;
}

EMSCRIPTEN_KEEPALIVE void ofWebOnKey(const char* key, int location, int isControlDown, int isDown) {
    const ofWebKey translated = ofTranslateWebKey(key, location, isControlDown != 0);
    if (translated.kind == ofWebKey::Character) {
        ofInputCharacterKey(static_cast<unsigned char>(translated.code), isDown != 0);
    } else if (translated.kind == ofWebKey::Special) {
        ofInputSpecialKey(translated.code, isDown != 0);
    }
    ofInputModeChangeAllowed();
}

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
    if (context <= 0) ofInputWindowSystemFault("this browser offers no WebGL");
    emscripten_webgl_make_context_current(context);
    std::atexit(onProcessExit);

    static WebWindowSystem windowSystem;
    ofKit().windowSystem = &windowSystem;
    ofWebSetCanvasSize(width, height);
    ofSetupGraphicDefaults();
    ofInputWindowCreated(windowMode, width, height);
}

void ofAppWebWindow::runAppViaInfiniteLoop(ofBaseApp* app) {
    ofStartApp(app);
    ofWebListen();
    emscripten_unwind_to_js_event_loop();
}
