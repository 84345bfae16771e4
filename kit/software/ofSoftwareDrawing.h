#pragma once

#include <cstdint>

#include "ofDrawing.h"

// Shows width × height RGBA pixels, rows top down, four bytes each (R, G, B, A).
using ofShowPixels = void (*)(const uint8_t* pixels, int width, int height);

// The kit's own rasterizer, by GL's rules, into pixels it keeps; each flush hands the frame to
// `show`. One per process: the first call's `show` stays.
ofDrawing& ofSoftwareDrawing(ofShowPixels show);
