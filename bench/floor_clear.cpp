// The cost floor of the window alone: the fountain's window, pacing and vertical sync, and a
// frame that is only cleared and swapped.
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofGraphics.h"
#include "ofWindowMode.h"

namespace {
class ClearOnly : public ofBaseApp {
public:
    void setup() override {
        ofSetFrameRate(30);
        ofSetVerticalSync(true);
        ofBackground(0, 0, 0);
    }
};
}  // namespace

int main() {
    ofAppGlutWindow window;
    ofSetupOpenGL(&window, 1280, 720, OF_WINDOW);
    ofRunApp(new ClearOnly());
    return 0;
}
