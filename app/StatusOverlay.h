#pragma once

#include <string>

// The overlay's two lines, as drawn.
std::string frameRateLine(float framesPerSecond);  // "FPS: " and 7 decimals
std::string particleCountLine(int count);          // "Particles: " and the count

// Draws both lines in 0xFF0080 at the top left, over whatever is already drawn: the frame rate
// with its baseline at (10, 20), then the particle count at (10, 30).
void drawStatusOverlay(float framesPerSecond, int particleCount);
