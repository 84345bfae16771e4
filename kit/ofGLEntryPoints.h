#pragma once

// GL calls beyond OpenGL 1.1, which not every platform's GL library exports directly.

// Sets the raster position to window pixel (x, y), counted from the bottom left (GL 1.4).
void ofWindowPos(float x, float y);
