// Per-frame costs of the particle system and the overlay, from 100 to 1,000,000 particles.
// Items are particles, so the reported rate is particles per second; the fitted complexity
// shows the growth is linear.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include "ParticleEmitter.h"
#include "StatusOverlay.h"
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofKitState.h"
#include "ofMath.h"

namespace {

// An emitter holding `count` particles scattered over a 1280 × 720 window, at rest so that
// every update keeps them all: the cull test and the move run for each one.
ParticleEmitter restingEmitter(int64_t count) {
    ofSeedRandom(1);
    ParticleEmitter emitter(ofxVec2f(640, 710), 0, 3, 6, -90, 20);
    for (int64_t i = 0; i < count; ++i) {
        emitter.particles.emplace_back(ofxVec2f(ofRandom(0, 1280), ofRandom(0, 720)), ofxVec2f(),
                                       ofRandom(3, 6));
    }
    return emitter;
}

void setWindowSize() {
    ofLoop().width = 1280;
    ofLoop().height = 720;
}

void BM_EmitterUpdate(benchmark::State& state) {
    setWindowSize();
    ParticleEmitter emitter = restingEmitter(state.range(0));
    for (auto _ : state) emitter.update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EmitterUpdate)->RangeMultiplier(10)->Range(100, 1000000)->Complexity(benchmark::oN);

void BM_EmitterLaunch(benchmark::State& state) {
    setWindowSize();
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

void BM_OverlayText(benchmark::State& state) {
    float figure = 30.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(frameRateLine(figure));
        benchmark::DoNotOptimize(particleCountLine(512));
        figure += 0.001f;
    }
}
BENCHMARK(BM_OverlayText);

// The GL benchmarks draw into the kit's real window under the current X display and wait for
// the renderer (glFinish), so the software rasteriser's time is counted.
void withWindow() {
    static ofAppGlutWindow window;
    static bool isOpen = false;
    if (isOpen) return;
    ofSetupOpenGL(&window, 1280, 720, OF_WINDOW);
    isOpen = true;
    glViewport(0, 0, 1280, 720);
    ofSetupScreen(1280, 720);
}

void BM_EmitterDraw(benchmark::State& state) {
    withWindow();
    ParticleEmitter emitter = restingEmitter(state.range(0));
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

void BM_OverlayDraw(benchmark::State& state) {
    withWindow();
    ParticleEmitter emitter = restingEmitter(500);
    for (auto _ : state) {
        drawStatusOverlay(30, emitter.particleCount());
        glFinish();
    }
}
BENCHMARK(BM_OverlayDraw)->Unit(benchmark::kMicrosecond);

void BM_BitmapString(benchmark::State& state) {
    withWindow();
    const std::string text(static_cast<size_t>(state.range(0)), 'W');
    for (auto _ : state) {
        ofDrawBitmapString(text, 10, 20);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BitmapString)->Arg(15)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
