#include "testApp.h"

#include "FountainConstants.h"
#include "StatusOverlay.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofWindowMode.h"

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
        // A browser leaves full screen on its own Escape, which the app never sees: start from
        // the mode the window is in, so this key always switches it.
        fullscreen = ofGetWindowMode() != OF_FULLSCREEN;
        ofSetFullscreen(fullscreen);
    }
}

void testApp::keyReleased(int) {}

void testApp::windowResized(int, int) {}
