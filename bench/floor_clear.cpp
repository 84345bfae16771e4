// The cost floor of the window alone: the fountain's window, pacing and vertical sync, and a
// frame that is only cleared and swapped.
#include "FountainConstants.h"
#include "ofAppRunner.h"
#include "ofAppWindow.h"
#include "ofBaseApp.h"
#include "ofGraphics.h"
#include "ofWindowMode.h"

namespace {
class ClearOnly : public ofBaseApp {
public:
    void setup() override {
        ofSetFrameRate(fountain::kFrameRateCap);
        ofSetVerticalSync(true);
        ofBackground(0, 0, 0);
    }
};
}  // namespace

int main() {
    ofAppWindow window;
    ofSetupOpenGL(&window, fountain::kWindowWidth, fountain::kWindowHeight, OF_WINDOW);
    ofRunApp(new ClearOnly());
    return 0;
}
