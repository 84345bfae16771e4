/*
 * Draws one frame to check a particle that has just crossed the window's left edge: it is still
 * held and painted white until the next update removes it, and neither the colour nor the fill
 * mode set beforehand affects the result.
 */
#include "ParticleEmitter.h"

#include <gtest/gtest.h>

#include "Colors.h"
#include "RenderWindow.h"
#include "ofGraphics.h"

namespace {

using ParticleEmitterDrawTest = RenderTest;

TEST_F(ParticleEmitterDrawTest, AParticleThatJustLeftIsDrawnOnceMoreInWhiteWhateverCameBefore) {
    ParticleEmitter emitter(ofxVec2f(640, 360), 0, 3, 6, -90, 20);
    emitter.particles.emplace_back(ofxVec2f(1, 100), ofxVec2f(-3, 0), 5);  // leaves to x = -2
    emitter.particles.emplace_back(ofxVec2f(300, 100), ofxVec2f(0, 0), 5);
    emitter.update();
    ASSERT_EQ(emitter.particleCount(), 2);
    const auto image = RenderWindow::instance().frame([&] {
        ofSetHexColor(kOverlayColor);  // what the overlay leaves behind
        ofNoFill();
        emitter.draw();
    });
    // With its centre at x = -2 and a radius of 5 the disc ends at x = 3, so columns 0 and 2 are
    // covered and column 4 is not.
    EXPECT_EQ(image.at(0, 100), kWhite) << "the part inside the window of a disc centred outside";
    EXPECT_EQ(image.at(2, 100), kWhite);
    EXPECT_EQ(image.at(4, 100), kBlack);
    EXPECT_EQ(image.at(300, 100), kWhite) << "a disc is filled, whatever the fill mode before";
    EXPECT_EQ(image.at(303, 100), kWhite);

    emitter.update();
    EXPECT_EQ(emitter.particleCount(), 1) << "gone at the next update";
}

}  // namespace
