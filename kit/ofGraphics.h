#pragma once

#include <string>

// Drawing in the screen set-up's pixel coordinates: (0, 0) at the top-left of the drawable
// area, x right, y down, one unit per pixel. All calls need a current GL context.
//
// The app's drawing calls, written once in ofGraphics.cpp over the drawing backend the window
// layer picked (ofDrawing.h, which also has the display step's own calls).

// Sets the drawing colour from 0xRRGGBB (higher bits ignored), opaque.
void ofSetHexColor(int hexColor);
// One channel of 0xRRGGBB, the byte at `shift` bits, on the 0 to 1 scale.
float ofHexColorChannel(int hexColor, int shift);
void ofFill();
void ofNoFill();

// A circle as the kit's 22-gon: vertex 0 straight right of the centre, one triangle fan when
// filled, a closed line loop when not.
void ofCircle(float x, float y, float radius);

// Background colour on the 0–255 scale, opaque. Only stored: the display step clears to it.
void ofBackground(int red, int green, int blue);

// Draws `text` with the kit's 8 × 13 bitmap font, the baseline's left end at (x, y). A newline
// moves down 13.6 pixels (truncated) and back to x; other control bytes and bytes ≥ 128 are
// skipped without moving the pen. If the pen lies outside the window, nothing of that line
// is drawn.
void ofDrawBitmapString(const std::string& text, float x, float y);
