/*
 * Formats the frame rate and the particle count as text and draws them as two lines of bitmap
 * text, one under the other. The drawing function gets its text from the two formatting functions,
 * so what they return is exactly what appears.
 */
#include "StatusOverlay.h"

#include "ofGraphics.h"
#include "ofUtils.h"

namespace {
constexpr int kTextColor = 0xFF0080;
constexpr int kFrameRateDecimals = 7;
constexpr float kLeft = 10;               // pixels from the window's left edge
constexpr float kFrameRateBaseline = 20;  // pixels from the top
constexpr float kParticleCountBaseline = 30;
}  // namespace

std::string frameRateLine(float framesPerSecond) {
    return "FPS: " + ofToString(static_cast<double>(framesPerSecond), kFrameRateDecimals);
}

std::string particleCountLine(int count) { return "Particles: " + ofToString(count); }

void drawStatusOverlay(float framesPerSecond, int particleCount) {
    ofSetHexColor(kTextColor);
    ofDrawBitmapString(frameRateLine(framesPerSecond), kLeft, kFrameRateBaseline);
    ofDrawBitmapString(particleCountLine(particleCount), kLeft, kParticleCountBaseline);
}
