// The drawing calls and the drawing state, written once for every backend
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

// Borrowed, not owned: the backend must outlive every drawing call made through it.
ofDrawing* chosenDrawing = nullptr;

ofDrawing& drawing() {
    assert(chosenDrawing != nullptr &&
           "the window picks a drawing backend before anything is drawn");
    return *chosenDrawing;
}

}  // namespace

void ofUseDrawing(ofDrawing& chosen) { chosenDrawing = &chosen; }

// Shifting before masking drops the bits above the channel: 0xFF8000 at shift 8 leaves 0x80, about
// 0.502.
float ofHexColorChannel(int hexColor, int shift) {
    return std::clamp(((hexColor >> shift) & 0xFF) / 255.0f, 0.0f, 1.0f);
}

void ofSetHexColor(int hexColor) {
    drawing().setColor(ofHexColorChannel(hexColor, 16), ofHexColorChannel(hexColor, 8),
                       ofHexColorChannel(hexColor, 0));
}

void ofFill() { ofKit().style.isFilled = true; }
void ofNoFill() { ofKit().style.isFilled = false; }

void ofCircle(float x, float y, float radius) {
    ofKitState& kit = ofKit();
    if (kit.style.isFilled) {
        drawing().addDisc(x, y, radius);
        // Only filled circles are counted; outlines leave the tally alone.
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

void ofSetupGraphicDefaults() {
    // Replaces the whole style, so a background or fill mode set before this call is lost.
    ofKit().style = ofStyle{};
    drawing().setUp();
}

void ofSetViewport(int width, int height) {
    ofKitState& kit = ofKit();
    // Kept here as well as passed down, because ofDrawBitmapString lays text out against these
    // values; a string drawn before the first call would use whatever the state held.
    kit.viewportWidth = width;
    kit.viewportHeight = height;
    drawing().setViewport(width, height);
}

void ofClearToBackground() { drawing().clear(ofKit().style.background); }

void ofSetupScreen(int width, int height) { drawing().setScreen(width, height); }

void ofDrawBitmapString(const std::string& text, float x, float y) {
    ofKitState& kit = ofKit();
    const float scale = ofTextScale(kit.loop.displayScale, kit.loop.smallestTextScale);
    // Must come from the same scale as the layout below, which works out its own block for the
    // advance; a different value would make glyphs overlap or spread apart.
    const int block = ofTextBlockSize(scale);
    // Kept from string to string: the overlay draws two a frame, and each would allocate.
    static std::vector<ofPlacedGlyph> placed;
    // Clearing keeps the vector's capacity, so later strings reuse it.
    placed.clear();
    ofLayOutBitmapString(text, x, y, kit.viewportWidth, kit.viewportHeight, scale,
                         [block](const ofBitmapGlyph& glyph, int column, int row) {
                             // Keeping the address is sound because the layout passes entries of
                             // the global font table, which outlive the call.
                             placed.push_back({&glyph, column, row, block});
                         });
    // Empty text, or text whose every line starts outside the viewport, never reaches the backend.
    if (placed.empty()) return;
    drawing().addGlyphs(placed);
    // Counts glyphs placed rather than bytes: spaces are included, newlines and skipped bytes are
    // not.
    kit.drawn.glyphs += static_cast<int64_t>(placed.size());
}

void ofFlushDrawing() { drawing().flush(); }
