// Per-frame costs of the status overlay: formatting both lines, drawing them, and the bitmap
// text they are drawn with.
#include "StatusOverlay.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "ofGraphics.h"

namespace {

void BM_OverlayText(benchmark::State& state) {
    float figure = 30.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(frameRateLine(figure));
        benchmark::DoNotOptimize(particleCountLine(512));
        // A new figure each time, so no two successive calls format the same number; seven
        // decimals are enough to show the step.
        figure += 0.001f;
    }
}
BENCHMARK(BM_OverlayText);

void BM_OverlayDraw(benchmark::State& state) {
    withWindow();
    // Made after the window is open and before the loop, so its starting totals leave out anything
    // drawn earlier.
    const DrawnCounter drawn(state);
    for (auto _ : state) {
        drawStatusOverlay(30, 500);
        glFinish();
    }
}
BENCHMARK(BM_OverlayDraw)->Unit(benchmark::kMicrosecond);

void BM_BitmapString(benchmark::State& state) {
    withWindow();
    const std::string text(static_cast<size_t>(state.range(0)), 'W');
    const DrawnCounter drawn(state);
    for (auto _ : state) {
        ofDrawBitmapString(text, 10, 20);
        glFinish();
    }
    // Items are characters, so the rate is characters per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// 15 characters is the length of a line such as "FPS: 30.0000000"; ten times that separates the
// cost per character from the cost per call.
BENCHMARK(BM_BitmapString)->Arg(15)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
