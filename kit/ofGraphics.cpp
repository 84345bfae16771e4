// The drawing state and geometry every GL binding shares; the GL calls themselves are the
// window layer's (kit/glut/ofGraphics_gl.cpp, kit/web/ofGraphics_webgl.cpp).
#include "ofGraphics.h"

#include <algorithm>
#include <cmath>

#include "ofKitState.h"

float ofHexColorChannel(int hexColor, int shift) {
    return std::clamp(((hexColor >> shift) & 0xFF) / 255.0f, 0.0f, 1.0f);
}

void ofFill() { ofKit().style.isFilled = true; }
void ofNoFill() { ofKit().style.isFilled = false; }

const ofUnitCircle& ofGetUnitCircle() {
    constexpr float kAngleStep = 0.28559932f;  // radians, 2π / 22 as a float
    // Built on the first circle drawn; the resolution never changes.
    static const ofUnitCircle circle = [] {
        ofUnitCircle built{};
        float angle = 0;
        for (int k = 0; k < OF_CIRCLE_RESOLUTION; ++k) {
            built.cosines[k] = std::cos(angle);
            built.sines[k] = std::sin(angle);
            angle += kAngleStep;
        }
        return built;
    }();
    return circle;
}

void ofCircleVertices(float x, float y, float radius, float (&vertices)[2 * OF_CIRCLE_RESOLUTION]) {
    const ofUnitCircle& unit = ofGetUnitCircle();
    for (int k = 0; k < OF_CIRCLE_RESOLUTION; ++k) {
        vertices[2 * k] = x + radius * unit.cosines[k];
        vertices[2 * k + 1] = y + radius * unit.sines[k];
    }
}

void ofBackground(int red, int green, int blue) {
    float* background = ofKit().style.background;
    background[0] = red / 255.0f;
    background[1] = green / 255.0f;
    background[2] = blue / 255.0f;
    background[3] = 1;
}

ofScreenView ofGetScreenView(int width, int height) {
    constexpr float kHalfFieldOfView = 0.5235988f;  // radians, 30°
    ofScreenView view{};
    view.halfWidth = width * 0.5f;
    view.halfHeight = height * 0.5f;
    view.eyeDistance = view.halfHeight / std::tan(kHalfFieldOfView);
    view.nearPlane = view.eyeDistance / 10.0f;
    view.farPlane = view.eyeDistance * 10.0f;
    return view;
}
