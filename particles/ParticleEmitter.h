#pragma once

#include <list>

#include "Particle.h"

// The fountain: launches `rate` particles an update from `position`, at speeds in
// [minSpeed, maxSpeed) and directions in [angle − spread, angle + spread) degrees, and drops each
// particle once its centre has left the window. Nothing is validated: reversed bounds and a
// negative spread act as their ordered forms, and a rate ≤ 0 launches nothing.
class ParticleEmitter {
public:
    ParticleEmitter(const ofxVec2f& position, int rate, float minSpeed, float maxSpeed, float angle,
                    float spread);

    // Drops the particles found outside the window and moves the others (so a particle is seen
    // outside one update after it left), then launches `rate` new ones that stay at the spawn
    // point until the next update.
    void update();
    // Oldest first, so newer discs cover older ones.
    void draw() const;
    int particleCount() const;

    std::list<Particle> particles;  // launch order, oldest first
    int rate;
    float minSpeed;  // pixels per update
    float maxSpeed;
    ofxVec2f position;  // spawn point, pixels
    float angle;        // degrees; 0 is +x, growing toward +y (down on screen)
    float spread;       // degrees either side of `angle`
};
