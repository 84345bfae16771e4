#pragma once

// What the benchmarks share: a populated emitter, and the kit's real window to draw into.
#include <cstdint>

#include "ParticleEmitter.h"
#include "ofKitState.h"

namespace benchmark {
class State;
}

// An emitter holding `count` particles scattered over a 1280 × 720 window, at rest so that
// every update keeps them all: the cull test and the move run for each one.
ParticleEmitter restingEmitter(int64_t count);

// Opens the kit's real 1280 × 720 window (the program's own, ofAppWindow) once, with the
// viewport and the screen set up as the display step sets them; on a display at a scale
// (Xft.dpi on the X server) the window has as many more device pixels and draws them. The GL
// benchmarks wait for the renderer (glFinish), so the software rasteriser's time is counted.
void withWindow();

// Reports the discs and glyphs the kit placed per iteration while it lived, as the benchmark's
// "discs" and "glyphs" counters; a run that placed neither fails, since it measured nothing.
// Made before the benchmark's loop, it reports when the benchmark returns.
class DrawnCounter {
public:
    explicit DrawnCounter(benchmark::State& state);
    ~DrawnCounter();
    DrawnCounter(const DrawnCounter&) = delete;
    DrawnCounter& operator=(const DrawnCounter&) = delete;

private:
    benchmark::State& state_;
    ofDrawnCounts before_;
};
