// ofGraphics.h in a web page: each call to the drawing layer the window chose (ofWebDrawing.h).
#include <cassert>

#include "ofGraphics.h"
#include "ofKitState.h"
#include "ofWebDrawing.h"

namespace {

// Stays null until ofUseWebDrawing runs. Only the address is kept, so the chosen layer must
// outlive every drawing call made after it.
ofWebDrawing* current = nullptr;

ofWebDrawing& drawing() {
    assert(current != nullptr && "the window chooses a drawing layer before anything is drawn");
    return *current;
}

}  // namespace

void ofUseWebDrawing(ofWebDrawing& chosen) { current = &chosen; }

// The second argument is the shift of the channel within 0xRRGGBB: 0xFF8000 has red FF, green 80
// and blue 00.
void ofSetHexColor(int hexColor) {
    drawing().setColor(ofHexColorChannel(hexColor, 16), ofHexColorChannel(hexColor, 8),
                       ofHexColorChannel(hexColor, 0));
}

// The fill flag is read at each call, so changing the style affects only the circles that follow.
void ofCircle(float x, float y, float radius) {
    if (ofKit().style.isFilled) {
        drawing().addDisc(x, y, radius);
    } else {
        drawing().drawOutline(x, y, radius);
    }
}

void ofSetupGraphicDefaults() {
    ofKit().style = ofStyle{};
    drawing().setUp();
}

void ofSetViewport(int width, int height) {
    ofKitState& kit = ofKit();
    // The layer and the kit state must get the same size, since text is laid out in the recorded
    // viewport.
    drawing().setViewport(width, height);
    kit.viewportWidth = width;
    kit.viewportHeight = height;
}

void ofClearToBackground() { drawing().clear(ofKit().style.background); }

void ofSetupScreen(int width, int height) { drawing().setScreen(width, height); }

void ofDrawBitmapString(const std::string& text, float x, float y) {
    drawing().addText(text, x, y);
}

void ofFlushDrawing() { drawing().flush(); }
