// Per-frame costs of the particle system, from 100 to 1,000,000 particles. Items are
// particles, so the reported rate is particles per second; the fitted complexity shows the
// growth is linear.
#include "ParticleEmitter.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "WindowSize.h"
#include "ofDrawing.h"
#include "ofGraphics.h"

namespace {

void BM_EmitterUpdate(benchmark::State& state) {
    setWindowSize(1280, 720);
    ParticleEmitter emitter = restingEmitter(state.range(0));
    for (auto _ : state) emitter.update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EmitterUpdate)->RangeMultiplier(10)->Range(100, 1000000)->Complexity(benchmark::oN);

void BM_EmitterLaunch(benchmark::State& state) {
    setWindowSize(1280, 720);
    // Launches `range` particles a update into an emitter that culls them all again next time:
    // the spawn point lies outside the window.
    ParticleEmitter emitter(ofxVec2f(-1, -1), static_cast<int>(state.range(0)), 3, 6, -90, 20);
    for (auto _ : state) emitter.update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EmitterLaunch)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::oN);

void BM_ParticleCount(benchmark::State& state) {
    ParticleEmitter emitter = restingEmitter(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(emitter.particleCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParticleCount)->RangeMultiplier(10)->Range(100, 1000000)->Complexity(benchmark::oN);

void BM_EmitterDraw(benchmark::State& state) {
    withWindow();
    ParticleEmitter emitter = restingEmitter(state.range(0));
    const DrawnCounter drawn(state);
    for (auto _ : state) {
        ofClearToBackground();
        emitter.draw();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EmitterDraw)
    ->RangeMultiplier(10)
    ->Range(100, 1000000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
