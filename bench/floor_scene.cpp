// The cost floor of the fountain's scene: the same window and pacing, the same launches (three
// a frame, the same speed and direction draws), the same 22-gon discs and the same two text
// lines, drawn the cheapest way at hand: particles in one contiguous array, every disc's fan
// in one vertex array sent with a single multi-draw call, the count known without a walk.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "FountainConstants.h"
#include "StatusOverlay.h"
#include "ofAppRunner.h"
#include "ofAppWindow.h"
#include "ofBaseApp.h"
#include "ofGraphics.h"
#include "ofMath.h"
#include "ofScreenTransforms.h"
#include "ofWindowMode.h"
#include "ofxVec2f.h"

namespace {

using namespace fountain;
constexpr int kSides = OF_CIRCLE_RESOLUTION;

struct Disc {
    float x, y, vx, vy, radius;
};

class CheapestScene : public ofBaseApp {
public:
    void setup() override {
        ofSetFrameRate(kFrameRateCap);
        ofSetVerticalSync(true);
        ofBackground(0, 0, 0);
        spawnX = static_cast<float>(ofGetWidth() / 2);
        spawnY = static_cast<float>(ofGetHeight() - kSpawnHeightAboveBottom);
    }

    void update() override {
        const float width = static_cast<float>(ofGetWidth());
        const float height = static_cast<float>(ofGetHeight());
        discs.erase(std::remove_if(discs.begin(), discs.end(),
                                   [&](const Disc& d) {
                                       return d.x < 0 || d.y < 0 || d.x > width || d.y > height;
                                   }),
                    discs.end());
        for (Disc& d : discs) {
            d.x += d.vx;
            d.y += d.vy;
        }
        for (int i = 0; i < kParticlesPerUpdate; ++i) {
            const float speed = ofRandom(kMinSpeed, kMaxSpeed);
            ofxVec2f velocity(speed, 0);
            velocity.rotate(ofRandom(kLaunchAngle - kLaunchSpread, kLaunchAngle + kLaunchSpread));
            discs.push_back({spawnX, spawnY, velocity.x, velocity.y, speed});
        }
    }

    void draw() override {
        vertices.resize(discs.size() * kSides * 2);
        float* out = vertices.data();
        const ofUnitCircle& unit = ofGetUnitCircle();
        for (const Disc& d : discs) {
            for (int k = 0; k < kSides; ++k) {
                *out++ = d.x + d.radius * unit.cosines[k];
                *out++ = d.y + d.radius * unit.sines[k];
            }
        }
        if (firsts.size() < discs.size()) {
            for (size_t i = firsts.size(); i < discs.size(); ++i) {
                firsts.push_back(static_cast<GLint>(i * kSides));
            }
            counts.resize(discs.size(), kSides);
        }
        glColor4f(1, 1, 1, 1);
        glVertexPointer(2, GL_FLOAT, 0, vertices.data());
        glMultiDrawArrays(GL_TRIANGLE_FAN, firsts.data(), counts.data(),
                          static_cast<GLsizei>(discs.size()));

        drawStatusOverlay(ofGetFrameRate(), static_cast<int>(discs.size()));
    }

private:
    float spawnX = 0, spawnY = 0;
    std::vector<Disc> discs;
    std::vector<float> vertices;
    std::vector<GLint> firsts;
    std::vector<GLsizei> counts;
};

}  // namespace

int main() {
    ofAppWindow window;
    ofSetupOpenGL(&window, fountain::kWindowWidth, fountain::kWindowHeight, OF_WINDOW);
    ofRunApp(new CheapestScene());
    return 0;
}
