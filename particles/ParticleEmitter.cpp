#include "ParticleEmitter.h"

#include "ofMath.h"

ParticleEmitter::ParticleEmitter(const ofxVec2f& position, int rate, float minSpeed, float maxSpeed,
                                 float angle, float spread)
    : rate(rate),
      minSpeed(minSpeed),
      maxSpeed(maxSpeed),
      position(position),
      angle(angle),
      spread(spread) {}

void ParticleEmitter::update() {
    for (auto it = particles.begin(); it != particles.end();) {
        if (it->isOffscreen()) {
            it = particles.erase(it);
        } else {
            it->update();
            ++it;
        }
    }

    for (int launched = 0; launched < rate; ++launched) {
        const float speed = ofRandom(minSpeed, maxSpeed);
        const float lowest = angle - spread;
        const float highest = angle + spread;
        const float direction = ofRandom(lowest, highest);
        ofxVec2f velocity(speed, 0);
        velocity.rotate(direction);
        // The radius is the launch speed itself: faster particles are bigger.
        particles.emplace_back(position, velocity, speed);
    }
}

void ParticleEmitter::draw() const {
    for (const Particle& particle : particles) particle.draw();
}

int ParticleEmitter::particleCount() const {
    // Counts the particles actually linked, one visit each: a few nanoseconds a particle, a
    // couple of microseconds a frame at the few hundred the fountain levels off at.
    int count = 0;
    for (auto it = particles.begin(); it != particles.end(); ++it) ++count;
    return count;
}
