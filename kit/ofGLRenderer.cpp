// The display step's drawing calls around the app's draw, for the shared loop, over whichever
// backend the window layer picked (the ofGraphics functions).
#include "ofDrawing.h"
#include "ofPlatform.h"

namespace {

class GLRenderer : public ofFrameRenderer {
public:
    void setViewport(int width, int height) override { ofSetViewport(width, height); }
    void clearToBackground() override { ofClearToBackground(); }
    void setupScreen(int width, int height) override { ofSetupScreen(width, height); }
    void flush() override { ofFlushDrawing(); }
};

}  // namespace

ofFrameRenderer& ofGLRenderer() {
    static GLRenderer renderer;
    return renderer;
}
