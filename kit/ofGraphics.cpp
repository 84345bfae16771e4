// The drawing calls, the drawing state and the geometry, written once for every backend
// (ofDrawing.h): the state and the viewport are kept here and handed down, so a backend never
// reads them for itself.
#include "ofGraphics.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "ofBitmapText.h"
#include "ofDisplayScale.h"
#include "ofDrawing.h"
#include "ofKitState.h"
#include "ofMath.h"

namespace {

ofDrawing* chosenDrawing = nullptr;

ofDrawing& drawing() {
    assert(chosenDrawing != nullptr &&
           "the window picks a drawing backend before anything is drawn");
    return *chosenDrawing;
}

}  // namespace

void ofUseDrawing(ofDrawing& chosen) { chosenDrawing = &chosen; }

float ofHexColorChannel(int hexColor, int shift) {
    return std::clamp(((hexColor >> shift) & 0xFF) / 255.0f, 0.0f, 1.0f);
}

void ofSetHexColor(int hexColor) {
    drawing().setColor(ofHexColorChannel(hexColor, 16), ofHexColorChannel(hexColor, 8),
                       ofHexColorChannel(hexColor, 0));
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

void ofCircle(float x, float y, float radius) {
    ofKitState& kit = ofKit();
    if (kit.style.isFilled) {
        drawing().addDisc(x, y, radius);
        ++kit.drawn.discs;
    } else {
        drawing().drawOutline(x, y, radius);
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
    constexpr float kHalfFieldOfView =
        static_cast<float>(ofScreenFieldOfViewDegrees / 2 * ofRadiansPerDegree);
    ofScreenView view{};
    view.halfWidth = width * 0.5f;
    view.halfHeight = height * 0.5f;
    view.eyeDistance = view.halfHeight / std::tan(kHalfFieldOfView);
    view.nearPlane = view.eyeDistance / 10.0f;
    view.farPlane = view.eyeDistance * 10.0f;
    return view;
}

void ofSetupGraphicDefaults() {
    ofKit().style = ofStyle{};
    drawing().setUp();
}

void ofSetViewport(int width, int height) {
    ofKitState& kit = ofKit();
    kit.viewportWidth = width;
    kit.viewportHeight = height;
    drawing().setViewport(width, height);
}

void ofClearToBackground() { drawing().clear(ofKit().style.background); }

void ofSetupScreen(int width, int height) { drawing().setScreen(width, height); }

void ofDrawBitmapString(const std::string& text, float x, float y) {
    ofKitState& kit = ofKit();
    const float scale = kit.loop.displayScale;
    const int block = ofTextBlockSize(scale);
    // Kept from string to string: the overlay draws two a frame, and each would allocate.
    static std::vector<ofPlacedGlyph> placed;
    placed.clear();
    ofLayOutBitmapString(text, x, y, kit.viewportWidth, kit.viewportHeight, scale,
                         [block](const ofBitmapGlyph& glyph, int column, int row) {
                             placed.push_back({&glyph, column, row, block});
                         });
    if (placed.empty()) return;
    drawing().addGlyphs(placed);
    kit.drawn.glyphs += static_cast<int64_t>(placed.size());
}

void ofFlushDrawing() { drawing().flush(); }
