/*
 * Opens the shared window on the first call to instance() and turns drawing code into images the
 * tests can inspect. A frame stores the caller's hook in the probe app and runs a display step;
 * the probe's draw calls the hook and reads the back buffer into `captured`, which frame()
 * returns. The window must be set up before an app is started in it.
 */
#include "RenderWindow.h"

#include <GL/gl.h>
#include <GL/glx.h>

#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofGraphics.h"
#include "ofKitState.h"
#include "ofPlatform.h"

XSession::Image RenderWindow::readBack() {
    const int width = ofGetWidth();
    const int height = ofGetHeight();
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    XSession::Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        // GL returns the bottom row first, so image row 0 is taken from source row height - 1.
        const unsigned char* source = &rgba[static_cast<size_t>(height - 1 - row) * width * 4];
        for (int column = 0; column < width; ++column) {
            const unsigned char* p = source + column * 4;
            image.pixels[row * width + column] = (p[0] << 16) | (p[1] << 8) | p[2];
        }
    }
    return image;
}

namespace {

class ProbeApp : public ofBaseApp {
public:
    void draw() override {
        // The hook is empty during the constructor's frame and between frame() calls, and calling
        // an empty std::function throws.
        if (drawHook) drawHook();
        captured = RenderWindow::readBack();
    }
    std::function<void()> drawHook;
    XSession::Image captured;
};

ofAppGlutWindow window;
ProbeApp probe;

// Makes `app` the kit's app, as the program's run call does, and starts it.
void startWith(ofBaseApp& app) {
    ofKit().app = &app;
    window.startApp();
}

}  // namespace

RenderWindow& RenderWindow::instance() {
    static RenderWindow renderWindow;
    return renderWindow;
}

RenderWindow::RenderWindow() {
    ofSetupOpenGL(&window, 1280, 720, OF_WINDOW);
    startWith(probe);
    frame(nullptr);  // carries out the creation's pending mode change
}

bool RenderWindow::resize(int width, int height) {
    x_.resize(glXGetCurrentDrawable(), width, height);
    // The X server resizes asynchronously, so events are pumped on each check until the kit
    // reports the new size.
    return waitUntil([&] {
        ofAppGlutWindow::processEvents();
        return ofGetWidth() == width && ofGetHeight() == height;
    });
}

XSession::Image RenderWindow::frame(const std::function<void()>& draw) {
    probe.drawHook = draw;
    ofInputDisplay();
    // The hook may capture the caller's locals: never let a later expose event run it.
    probe.drawHook = nullptr;
    return probe.captured;
}

void RenderWindow::runFirstFrame(ofBaseApp& app) {
    startWith(app);
    ofInputDisplay();
    // The probe goes back in before returning, because `app` may be a local of the calling test
    // and the kit holds its address.
    startWith(probe);
}

void RenderTest::SetUp() {
    ASSERT_TRUE(RenderWindow::instance().resize(1280, 720));
    ofBackground(0, 0, 0);
}
