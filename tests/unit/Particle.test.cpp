/*
 * Checks how a particle moves and when it counts as off screen. The window size is state outside
 * the particle, so the off-screen tests set it before asking. Comparisons are exact, down to the
 * neighbouring float at an edge.
 */
#include "Particle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KitStateGuard.h"
#include "WindowSize.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The next float past `value` away from the window.
float beyond(float value, float direction) { return std::nextafter(value, direction); }

using ParticleTest = KitStateTest;

TEST_F(ParticleTest, UpdateAddsTheVelocityOnceAndLeavesZAlone) {
    Particle particle(ofPoint(10, 20, 7), ofxVec2f(0.5f, -3.25f), 4);
    particle.update();
    particle.update();
    // Two steps give 10 + 2 × 0.5 = 11 and 20 − 2 × 3.25 = 13.5, all exactly representable as
    // floats.
    EXPECT_EQ(particle.position.x, 11.0f);
    EXPECT_EQ(particle.position.y, 13.5f);
    EXPECT_EQ(particle.position.z, 7.0f);

    Particle resting(ofxVec2f(5, 5), ofxVec2f(0, 0), 1);
    resting.update();
    EXPECT_EQ(resting.position.x, 5.0f);
    EXPECT_EQ(resting.position.y, 5.0f);
}

TEST_F(ParticleTest, CentreOnAnEdgeIsOnScreenAndAnyStepBeyondIsNot) {
    setWindowSize(1280, 720);
    struct Case {
        float x, y;
        bool isOffscreen;
    };
    const Case cases[] = {
        {0, 360, false},
        {1280, 360, false},
        {640, 0, false},
        {640, 720, false},
        {0, 0, false},
        {1280, 720, false},
        {beyond(0, -kInfinity), 360, true},
        {beyond(1280, kInfinity), 360, true},
        {640, beyond(0, -kInfinity), true},
        {640, beyond(720, kInfinity), true},
        {-1e30f, 1e30f, true},
    };
    // Radius 50 shows that only the centre counts: one float past an edge is already out, though
    // the disc would still overlap the window.
    for (const Case& c : cases) {
        Particle particle(ofxVec2f(c.x, c.y), ofxVec2f(), 50);
        EXPECT_EQ(particle.isOffscreen(), c.isOffscreen)
            << "centre (" << c.x << ", " << c.y << ") with radius 50";
    }
}

TEST_F(ParticleTest, OffscreenFollowsTheWindowSize) {
    Particle particle(ofxVec2f(1500, 800), ofxVec2f(), 3);
    setWindowSize(1280, 720);
    EXPECT_TRUE(particle.isOffscreen());
    setWindowSize(1920, 1080);
    EXPECT_FALSE(particle.isOffscreen());
    // The centre now lies exactly on the right and bottom edges, which are inside; at width 1499
    // it is one pixel out.
    setWindowSize(1500, 800);
    EXPECT_FALSE(particle.isOffscreen());
    setWindowSize(1499, 800);
    EXPECT_TRUE(particle.isOffscreen());
}

}  // namespace
