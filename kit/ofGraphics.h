#pragma once

#include <string>

// Drawing in the screen set-up's pixel coordinates: (0, 0) at the top-left of the drawable
// area, x right, y down, one unit per pixel. All calls need a current GL context.
//
// Written once in ofGraphics.cpp, over the drawing backend the window layer picked
// (ofDrawing.h).

// Sets the drawing colour from 0xRRGGBB (higher bits ignored), opaque.
void ofSetHexColor(int hexColor);
// One channel of 0xRRGGBB, the byte at `shift` bits, on the 0 to 1 scale.
float ofHexColorChannel(int hexColor, int shift);
void ofFill();
void ofNoFill();

constexpr int OF_CIRCLE_RESOLUTION = 22;  // vertices of every circle

// The unit circle's vertices as the kit draws them: cosine and sine of θ_k stored as floats,
// θ_0 = 0 and θ_k+1 = θ_k + 2π/22, the sum kept in float.
struct ofUnitCircle {
    float cosines[OF_CIRCLE_RESOLUTION];
    float sines[OF_CIRCLE_RESOLUTION];
};
const ofUnitCircle& ofGetUnitCircle();

// The 22 vertices of the circle around (x, y), x and y interleaved: vertex k at
// (x + radius·cos θ_k, y + radius·sin θ_k), each component stored as a float.
void ofCircleVertices(float x, float y, float radius, float (&vertices)[2 * OF_CIRCLE_RESOLUTION]);

// A circle as the kit's 22-gon: vertex 0 straight right of the centre, one triangle fan when
// filled, a closed line loop when not.
void ofCircle(float x, float y, float radius);

// Background colour on the 0–255 scale, opaque. Only stored: the display step clears to it.
void ofBackground(int red, int green, int blue);

// The kit's graphics defaults for a new context: vertex array on, the other arrays off, no
// smoothing, no blending, grey background, white drawing colour.
void ofSetupGraphicDefaults();

// The display step's viewport: the drawable area's width × height pixels, from the loop. Text
// is laid out against it.
void ofSetViewport(int width, int height);

// Clears colour and depth to the background colour.
void ofClearToBackground();

// Perspective projection and view that map the plane z = 0 onto a width × height pixel grid.
void ofSetupScreen(int width, int height);

// The screen set-up's camera for a width × height drawable: a vertical field of view of
// 60°, from (halfWidth, halfHeight, eyeDistance) towards (halfWidth, halfHeight, 0) with y up,
// at the distance where the plane z = 0 fills the view one unit per pixel. Followed by a flip
// of y and a shift by the height, which put (0, 0) at the top left.
constexpr double ofScreenFieldOfViewDegrees = 60.0;
struct ofScreenView {
    float halfWidth;
    float halfHeight;
    float eyeDistance;
    float nearPlane;
    float farPlane;
};
ofScreenView ofGetScreenView(int width, int height);

// Hands everything drawn so far to GL. Drawing may be gathered into batches (WebGL, where each
// draw call costs) or go out at once (OpenGL 1.x); a window layer calls this before it shows
// the frame.
void ofFlushDrawing();

// Draws `text` with the kit's 8 × 13 bitmap font, the baseline's left end at (x, y). A newline
// moves down 13.6 pixels (truncated) and back to x; other control bytes and bytes ≥ 128 are
// skipped without moving the pen. If the pen lies outside the window, nothing of that line
// is drawn.
void ofDrawBitmapString(const std::string& text, float x, float y);
