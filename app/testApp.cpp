#include "testApp.h"

#include "StatusOverlay.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"

namespace {
constexpr int kFrameRateCap = 30;            // frames per second
constexpr int kSpawnHeightAboveBottom = 10;  // pixels
constexpr int kParticlesPerUpdate = 3;
constexpr float kMinSpeed = 3.0f;  // pixels per update
constexpr float kMaxSpeed = 6.0f;
constexpr float kLaunchAngle = -90.0f;  // degrees: straight up on screen
constexpr float kLaunchSpread = 20.0f;  // degrees either side
}  // namespace

void testApp::setup() {
    fullscreen = false;
    ofSetFrameRate(kFrameRateCap);
    ofSetVerticalSync(true);
    ofBackground(0, 0, 0);

    const ofxVec2f spawnPoint(static_cast<float>(ofGetWidth() / 2),
                              static_cast<float>(ofGetHeight() - kSpawnHeightAboveBottom));
    // Never deleted: the emitter lives as long as the process.
    emitter = new ParticleEmitter(spawnPoint, kParticlesPerUpdate, kMinSpeed, kMaxSpeed,
                                  kLaunchAngle, kLaunchSpread);
}

void testApp::update() { emitter->update(); }

void testApp::draw() {
    emitter->draw();
    // The figure is read before the particles are counted.
    const float framesPerSecond = ofGetFrameRate();
    const int particleCount = emitter->particleCount();
    drawStatusOverlay(framesPerSecond, particleCount);
}

void testApp::keyPressed(int key) {
    if (key == 'F' || key == 'f') {
        fullscreen = !fullscreen;
        ofSetFullscreen(fullscreen);
    }
}

void testApp::keyReleased(int) {}

void testApp::windowResized(int, int) {}
