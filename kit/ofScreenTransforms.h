#pragma once

// The geometry every drawing backend shares, so that they all draw the same pixels: the circle's
// vertices and the screen set-up's camera, and from them the matrices.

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

// The matrices the backends without a fixed-function pipeline draw with (GLES 2, the kit's own
// rasterizer), built as GLU and OpenGL 1.x would build them: column-major, as GL takes them.
using ofMatrix4 = double[16];

// The screen set-up for a width × height drawable: perspective, look-at, the flip of y and the
// shift by the height (ofGetScreenView's camera), multiplied into one matrix.
void ofScreenTransform(int width, int height, ofMatrix4& transform);

// Window pixels one to one: (0, 0) at the bottom-left corner of a width × height viewport, y up.
void ofPixelTransform(int width, int height, ofMatrix4& transform);
