#pragma once

#include "ofPoint.h"

// The 2-D vector the fountain moves in; z rides along untouched.
class ofxVec2f : public ofPoint {
public:
    ofxVec2f(float x = 0, float y = 0) : ofPoint(x, y, 0) {}
    ofxVec2f(const ofPoint& p) : ofPoint(p) {}

    // Rotates about the origin by `degrees` (positive turns +x toward +y). The angle in radians
    // is held as a float before its cosine and sine are taken in double, and each component is
    // stored as float once; z is left alone.
    ofxVec2f& rotate(float degrees);
};
