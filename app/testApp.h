#pragma once

#include "ParticleEmitter.h"
#include "ofBaseApp.h"

// The fountain application: one emitter near the bottom centre, the status overlay on top,
// F or f to toggle full screen.
class testApp : public ofBaseApp {
public:
    void setup() override;
    void update() override;
    void draw() override;
    void keyPressed(int key) override;
    void keyReleased(int key) override;
    void windowResized(int width, int height) override;

    // Created by setup and kept for the life of the process.
    ParticleEmitter* emitter = nullptr;
    bool fullscreen = false;
};
