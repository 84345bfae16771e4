#include "ofAppWebWindow.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "ofClock_web.h"
#include "ofDisplayScale.h"
#include "ofDrawing.h"
#include "ofGLES2Drawing.h"
#include "ofPlatform.h"
#include "ofSoftwareDrawing.h"
#include "ofWebDrawnText.h"
#include "ofWebKeys.h"

// The page's side, in ofAppWebWindow.js.
extern "C" {
void ofWebListen();
void ofWebRequestFullscreen();
void ofWebExitFullscreen();
void ofWebSetCanvasSize(int width, int height);
int ofWebSpaceDeviceWidth();
int ofWebSpaceDeviceHeight();
int ofWebPrefersOwnDrawing();
int ofWebMake2dContext();
void ofWebPutPixels(const uint8_t* pixels, int width, int height);
void ofWebShowDrawnText(const char* text);
}

namespace {

constexpr const char* kCanvas = "#canvas";

// The window's logical size, which the page fits to its space.
int windowedWidth = 0, windowedHeight = 0;

// Gives the canvas a drawing buffer of width × height device pixels, shown at as many CSS
// pixels as cover them (which full screen overrides).
void resizeCanvas(int width, int height) {
    int currentWidth = 0;
    int currentHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &currentWidth, &currentHeight);
    ofWebSetCanvasSize(width, height);
    // The same size is left alone (setting it would clear the canvas) and is no news to the kit.
    if (width == currentWidth && height == currentHeight) return;
    ofInputWindowSize(width, height);
}

// The page's display scale: device pixels per CSS pixel, which the browser's zoom changes too.
float pageScale() { return static_cast<float>(emscripten_get_device_pixel_ratio()); }

// Asks the kit for text whose every pixel is at least one CSS pixel: the whole device pixels
// one covers. A canvas fitted to a phone's screen is scaled below that (1170 device pixels for
// 1280 logical ones at 3 per CSS pixel), and its text, scaled with it, would be under 7 CSS
// pixels tall. Where the canvas's own scale is larger (a desktop's), the kit keeps it.
void askForReadableText() { ofInputSmallestTextScale(std::max(1.0f, std::floor(pageScale()))); }

// The scale a canvas `fitted` device pixels wide gives a window `width` logical pixels wide.
float scaleForWidth(int fitted, int width) {
    return static_cast<float>(fitted) / static_cast<float>(width);
}

// The largest width in device pixels, at most width × the page's scale, at which a window of
// width × height logical pixels fits the page's space whole, keeping its shape: the kit's own
// rounding of a length at a scale decides whether a width fits.
int fittedWidth(int width, int height) {
    const double ratio = emscripten_get_device_pixel_ratio();
    const int spaceWidth = ofWebSpaceDeviceWidth(), spaceHeight = ofWebSpaceDeviceHeight();
    int fitted =
        std::min({static_cast<int>(std::floor(width * ratio + 1e-6)), spaceWidth,
                  static_cast<int>(std::floor(static_cast<double>(spaceHeight) * width / height))});
    for (; fitted > 1; --fitted) {
        const float scale = scaleForWidth(fitted, width);
        if (ofDevicePixels(width, scale) == fitted &&
            ofDevicePixels(height, scale) <= spaceHeight) {
            break;
        }
    }
    return std::max(1, fitted);
}

// The scale at which a window of width × height logical pixels fits the page's space whole: at
// most the page's own, less where the space is smaller.
float fittedScale(int width, int height) {
    return scaleForWidth(fittedWidth(width, height), width);
}

// Full screen, the canvas covers width × height CSS pixels at the page's scale, and the window
// is at the scale that fits it on that screen.
void fillScreen(int width, int height) {
    const float scale = pageScale();
    askForReadableText();
    const int deviceWidth = ofDevicePixels(width, scale),
              deviceHeight = ofDevicePixels(height, scale);
    ofInputDisplayScale(
        ofScaleThatFits(scale, deviceWidth, deviceHeight, windowedWidth, windowedHeight));
    resizeCanvas(deviceWidth, deviceHeight);
}

// In the page, the canvas takes the window's logical size at the scale that fits it.
void fitPage() {
    const float scale = fittedScale(windowedWidth, windowedHeight);
    askForReadableText();
    ofInputDisplayScale(scale);
    // Placed anew in its space even where its size stays.
    resizeCanvas(ofDevicePixels(windowedWidth, scale), ofDevicePixels(windowedHeight, scale));
}

}  // namespace

void ofAppWebWindow::enterFullscreen() { ofWebRequestFullscreen(); }

void ofAppWebWindow::reshape(int width, int height) {
    ofWebExitFullscreen();
    resizeCanvas(width, height);
}

// The page's events, from ofAppWebWindow.js.
extern "C" {

// The page's animation frame at `timeMillis`: runs a pass when the pacing allows. 0 once the
// program has stopped: exit handlers have run and the app is gone.
EMSCRIPTEN_KEEPALIVE int ofWebOnAnimationFrame(double timeMillis) {
    if (ofIsProcessExiting()) return 0;
    const ofPassTime passTime(timeMillis);
    ofInputRefresh(timeMillis);
    return 1;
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
    ofStartApp();
}

// A double tap on a touch screen: the key the app says it stands for, whose full screen the
// browser grants inside the tap's event.
EMSCRIPTEN_KEEPALIVE void ofWebOnDoubleTap() {
    ofInputDoubleTap();
    ofInputModeChangeAllowed();
}

// The canvas has come out of full screen (the user's key, the browser's own way out), or the
// browser refused it: back in the page's space. Going full screen is a change of layout.
EMSCRIPTEN_KEEPALIVE void ofWebOnFullscreenLeft() {
    ofInputFullscreenLeft();
    fitPage();
}

// The page's display scale or the space it gives the canvas has changed (the browser's zoom,
// its window moved to another monitor or resized, the page's messages grown), or, in full
// screen, the canvas's size: it covers width × height CSS pixels.
EMSCRIPTEN_KEEPALIVE void ofWebOnLayoutChange(int isFullscreen, int width, int height) {
    if (isFullscreen) {
        fillScreen(width, height);
    } else {
        fitPage();
    }
}

}  // extern "C"

void ofAppWebWindow::setupOpenGL(const ofWindowRequest& request) {
    windowedWidth = request.width;
    windowedHeight = request.height;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;  // the page behind never shows through
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;  // it would grey the discs' edges
    attributes.majorVersion = 1;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        ofWebPrefersOwnDrawing() ? 0 : emscripten_webgl_create_context(kCanvas, &attributes);
    ofDrawing* drawing = nullptr;
    if (context > 0) {
        emscripten_webgl_make_context_current(context);
        drawing = &ofGLES2Drawing();
    } else if (ofWebMake2dContext()) {
        // WebGL turned off, refused on this machine's GL (a browser's blocklist) or drawn in
        // software itself: the kit draws the same pixels itself.
        drawing = &ofSoftwareDrawing(ofWebPutPixels);
    } else {
        ofInputWindowSystemFault("this browser offers neither WebGL nor a 2-D canvas to draw on");
    }
    if (drawing != nullptr) {
        // The text of every frame goes to the page too, as text.
        static ofWebDrawnText drawnText(
            *drawing, [](const std::string& text) { ofWebShowDrawnText(text.c_str()); });
        ofUseDrawing(drawnText);
    }
    ofWatchProcessExit();

    const float scale = fittedScale(request.width, request.height);
    const int deviceWidth = ofDevicePixels(request.width, scale),
              deviceHeight = ofDevicePixels(request.height, scale);
    ofWebSetCanvasSize(deviceWidth, deviceHeight);
    ofSetupGraphicDefaults();
    ofInputWindowCreated(request.windowMode, deviceWidth, deviceHeight, scale);
    askForReadableText();
}

void ofAppWebWindow::runAppViaInfiniteLoop() {
    // The kit holds the app, and starts it on the first animation frame.
    ofWebListen();
    emscripten_unwind_to_js_event_loop();
}
