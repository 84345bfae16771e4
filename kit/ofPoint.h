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
