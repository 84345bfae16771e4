/*
 * Moves and draws one disc and tells when its centre has left the window. Each update adds the
 * whole velocity whatever time has passed, so on-screen speed follows the update rate.
 */
#include "Particle.h"

#include "ofAppRunner.h"
#include "ofGraphics.h"

Particle::Particle(const ofxVec2f& position, const ofxVec2f& velocity, float radius)
    : position(position), velocity(velocity), radius(radius) {}

void Particle::update() {
    position.x += velocity.x;
    position.y += velocity.y;
}

void Particle::draw() const {
    ofSetHexColor(0xFFFFFF);
    ofFill();
    ofCircle(position.x, position.y, radius);
}

bool Particle::isOffscreen() const {
    return position.x < 0 || position.y < 0 || position.x > ofGetWidth() ||
           position.y > ofGetHeight();
}
