#include "testApp.h"

#include "FountainConstants.h"
#include "StatusOverlay.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"

using namespace fountain;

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
