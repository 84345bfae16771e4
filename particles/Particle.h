#pragma once

#include "ofxVec2f.h"

// One disc of the fountain: a centre moving at a constant velocity (pixels per update), drawn
// as an opaque white disc of `radius` pixels.
class Particle {
public:
    Particle(const ofxVec2f& position, const ofxVec2f& velocity, float radius);

    // One step: the velocity added to x and y in float; z untouched.
    void update();
    // Sets its own colour and fill, so whatever was drawn before does not tint it.
    void draw() const;
    // True once the centre is strictly outside the window rectangle [0, W] × [0, H], measured
    // against the window's size at the time of the call. The radius plays no part.
    bool isOffscreen() const;

    ofxVec2f position;
    ofxVec2f velocity;
    float radius;
};
