#pragma once

// The matrices WebGL draws with, built as GLU and the fixed-function pipeline would build them,
// since WebGL has neither: column-major, as GL takes them.
using ofWebGLMatrix = double[16];

// The screen set-up for a width × height drawable: perspective, look-at, the flip of y and the
// shift by the height (ofGetScreenView's camera), multiplied into one matrix.
void ofWebGLScreenTransform(int width, int height, ofWebGLMatrix& transform);

// Window pixels one to one: (0, 0) at the bottom-left corner of a width × height viewport, y up.
void ofWebGLPixelTransform(int width, int height, ofWebGLMatrix& transform);
