#pragma once

// A point or vector of three floats. Copies component by component; the virtual destructor
// lets derived vector types be deleted through a base pointer.
class ofPoint {
public:
    ofPoint(float x = 0, float y = 0, float z = 0) : x(x), y(y), z(z) {}
    virtual ~ofPoint() = default;
    ofPoint(const ofPoint&) = default;
    ofPoint& operator=(const ofPoint&) = default;

    float x;
    float y;
    float z;
};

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
