/*
 * Rotates the vector in place and returns it, so calls can be chained.
 */
#include "ofxVec2f.h"

#include <cmath>

#include "ofMath.h"

ofxVec2f& ofxVec2f::rotate(float degrees) {
    const float radians = static_cast<float>(degrees * ofRadiansPerDegree);
    const double cosine = std::cos(static_cast<double>(radians));
    const double sine = std::sin(static_cast<double>(radians));
    const float rotatedX = static_cast<float>(x * cosine - y * sine);
    const float rotatedY = static_cast<float>(x * sine + y * cosine);
    // Stored only now: both formulas need the old x and y.
    x = rotatedX;
    y = rotatedY;
    return *this;
}
