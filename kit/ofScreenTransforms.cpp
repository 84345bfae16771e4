/*
 * Computes circle vertices and the two matrices that take drawing coordinates to clip space. The
 * unit circle is built once, then scaled and shifted for each circle. The camera is worked out in
 * floats from the drawable's size; ofScreenTransform widens it to double and folds projection,
 * look-at and flip into one matrix. Both matrices divide by the drawable's size, so width and
 * height must be above zero.
 */
#include "ofScreenTransforms.h"

#include <cmath>

#include "ofMath.h"

namespace {

constexpr double kPi = 3.14159265358979323846;  // M_PI, which strict C++ on Windows lacks

void multiply(ofMatrix4& result, const ofMatrix4& left, const ofMatrix4& right) {
    // Summed aside because ofScreenTransform passes one matrix as both result and left; writing in
    // place would overwrite elements that later sums still read.
    ofMatrix4 product;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += left[k * 4 + row] * right[column * 4 + k];
            product[column * 4 + row] = sum;
        }
    }
    for (int i = 0; i < 16; ++i) result[i] = product[i];
}

void setIdentity(ofMatrix4& matrix) {
    // Indices 0, 5, 10 and 15 are the diagonal.
    for (int i = 0; i < 16; ++i) matrix[i] = (i % 5 == 0) ? 1 : 0;
}

}  // namespace

const ofUnitCircle& ofGetUnitCircle() {
    constexpr float kAngleStep = 0.28559932f;  // radians, 2π / 22 as a float
    // Built on the first circle drawn; the resolution never changes.
    static const ofUnitCircle circle = [] {
        ofUnitCircle built{};
        float angle = 0;
        for (int k = 0; k < OF_CIRCLE_RESOLUTION; ++k) {
            built.cosines[k] = std::cos(angle);
            built.sines[k] = std::sin(angle);
            // Each angle carries the rounding of the sums before it; k * kAngleStep could give
            // slightly different vertices.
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

ofScreenView ofGetScreenView(int width, int height) {
    constexpr float kHalfFieldOfView =
        static_cast<float>(ofScreenFieldOfViewDegrees / 2 * ofRadiansPerDegree);
    ofScreenView view{};
    view.halfWidth = width * 0.5f;
    view.halfHeight = height * 0.5f;
    // At height 600 this is 300 / tan 30°, about 519.6, which puts the near plane at about 52 and
    // the far one at 5196.
    view.eyeDistance = view.halfHeight / std::tan(kHalfFieldOfView);
    view.nearPlane = view.eyeDistance / 10.0f;
    view.farPlane = view.eyeDistance * 10.0f;
    return view;
}

void ofScreenTransform(int width, int height, ofMatrix4& transform) {
    const ofScreenView view = ofGetScreenView(width, height);
    // The casts keep the fraction: 800 / 600 in integers would be 1.
    const double aspect = static_cast<float>(width) / static_cast<float>(height);
    const double halfAngle = ofScreenFieldOfViewDegrees / 2 * kPi / 180;
    const double cotangent = std::cos(halfAngle) / std::sin(halfAngle);
    const double depth = static_cast<double>(view.farPlane) - view.nearPlane;
    ofMatrix4 projection = {};
    projection[0] = cotangent / aspect;
    projection[5] = cotangent;
    projection[10] = -(static_cast<double>(view.farPlane) + view.nearPlane) / depth;
    projection[11] = -1;
    projection[14] = -2.0 * view.nearPlane * view.farPlane / depth;

    // Looking straight down −z with y up: the look-at's rotation is the identity, leaving the
    // move of the eye to the origin.
    ofMatrix4 modelView;
    setIdentity(modelView);
    modelView[12] = -view.halfWidth;
    modelView[13] = -view.halfHeight;
    modelView[14] = -view.eyeDistance;
    ofMatrix4 flipAndShift;
    setIdentity(flipAndShift);
    flipAndShift[5] = -1;
    flipAndShift[13] = height;  // scale by (1, −1, 1), then translate by (0, −height, 0)

    // The rightmost matrix acts first: flip, then camera move, then projection. At 800 × 600, (0,
    // 0) becomes (0, 600), then (−400, 300, −519.6), and after the division by w lands at (−1, 1),
    // the top left.
    multiply(transform, projection, modelView);
    multiply(transform, transform, flipAndShift);
}

void ofPixelTransform(int width, int height, ofMatrix4& transform) {
    setIdentity(transform);
    // At width 800, x = 0 maps to −1, 400 to 0 and 800 to 1.
    transform[0] = 2.0 / width;
    transform[5] = 2.0 / height;
    transform[12] = -1;
    transform[13] = -1;
}
