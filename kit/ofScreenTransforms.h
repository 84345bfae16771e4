#pragma once

// The matrices the backends without a fixed-function pipeline draw with (GLES 2, the kit's own
// rasterizer), built as GLU and OpenGL 1.x would build them: column-major, as GL takes them.
using ofMatrix4 = double[16];

// The screen set-up for a width × height drawable: perspective, look-at, the flip of y and the
// shift by the height (ofGetScreenView's camera), multiplied into one matrix.
void ofScreenTransform(int width, int height, ofMatrix4& transform);

// Window pixels one to one: (0, 0) at the bottom-left corner of a width × height viewport, y up.
void ofPixelTransform(int width, int height, ofMatrix4& transform);
