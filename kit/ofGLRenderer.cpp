// The display step's GL calls around the app's draw, for the shared loop.
#include <GL/gl.h>

#include "ofGraphics.h"
#include "ofPlatform.h"

namespace {

class GLRenderer : public ofFrameRenderer {
public:
    void setViewport(int width, int height) override { glViewport(0, 0, width, height); }
    void clearToBackground() override { ofClearToBackground(); }
    void setupScreen(int width, int height) override { ofSetupScreen(width, height); }
};

}  // namespace

ofFrameRenderer& ofGLRenderer() {
    static GLRenderer renderer;
    return renderer;
}
