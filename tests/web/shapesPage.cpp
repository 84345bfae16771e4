// A page that draws known shapes with the kit's web drawing, for tests/web/fountain.test.mjs:
// the discs of the desktop's circle tests, two overlapping discs of different colours drawn in
// order, and a line of text, every frame until Escape.
#include "ofAppRunner.h"
#include "ofAppWindow.h"
#include "ofBaseApp.h"
#include "ofGraphics.h"
#include "ofWindowMode.h"

namespace {

class ShapesApp : public ofBaseApp {
public:
    void setup() override {
        ofSetFrameRate(30);
        ofBackground(0, 0, 0);
    }

    void draw() override {
        ofFill();
        ofSetHexColor(0xFFFFFF);
        ofCircle(640, 360, 40);
        ofCircle(200.5f, 100.25f, 5.5f);
        ofCircle(1000, 600, 3);
        ofCircle(0, 360, 20);
        ofCircle(640, 720, 20);
        ofCircle(400, 400, 30);
        ofSetHexColor(0xFF0080);
        ofCircle(420, 400, 20);
        ofDrawBitmapString("Hello, world", 100, 650);
    }
};

}  // namespace

int main() {
    ofSetProgramName("shapes");
    ofAppWindow window;
    ofSetupOpenGL(&window, 1280, 720, OF_WINDOW);
    ofRunApp(new ShapesApp());
    return 0;
}
