#include "BenchSupport.h"

#include <GL/gl.h>

#include "FountainConstants.h"
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofMath.h"
#include "ofWindowMode.h"

ParticleEmitter restingEmitter(int64_t count) {
    ofSeedRandom(1);
    ParticleEmitter emitter(ofxVec2f(640, 710), 0, 3, 6, -90, 20);
    for (int64_t i = 0; i < count; ++i) {
        emitter.particles.emplace_back(
            ofxVec2f(ofRandom(0, fountain::kWindowWidth), ofRandom(0, fountain::kWindowHeight)),
            ofxVec2f(), ofRandom(3, 6));
    }
    return emitter;
}

void withWindow() {
    static ofAppGlutWindow window;
    static bool isOpen = false;
    if (isOpen) return;
    ofSetupOpenGL(&window, fountain::kWindowWidth, fountain::kWindowHeight, OF_WINDOW);
    isOpen = true;
    glViewport(0, 0, fountain::kWindowWidth, fountain::kWindowHeight);
    ofSetupScreen(fountain::kWindowWidth, fountain::kWindowHeight);
}
