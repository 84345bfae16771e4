#pragma once

// What the benchmarks share: a populated emitter, and the kit's real window to draw into.
#include <cstdint>

#include "ParticleEmitter.h"

// An emitter holding `count` particles scattered over a 1280 × 720 window, at rest so that
// every update keeps them all: the cull test and the move run for each one.
ParticleEmitter restingEmitter(int64_t count);

// Opens the kit's real 1280 × 720 window under the current X display, once, with the screen
// set up. The GL benchmarks wait for the renderer (glFinish), so the software rasteriser's
// time is counted.
void withWindow();
