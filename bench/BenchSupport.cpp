/*
 * Prepares what the benchmarks measure and checks that the drawing ones drew. An emitter is filled
 * directly, without launches; one window is opened on first need and reused; a counter compares
 * the kit's running totals at its construction and destruction.
 */
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include "FountainConstants.h"
#include "ofAppRunner.h"
#include "ofAppWindow.h"
#include "ofDrawing.h"
#include "ofGraphics.h"
#include "ofKitState.h"
#include "ofMath.h"
#include "ofWindowMode.h"

ParticleEmitter restingEmitter(int64_t count) {
    // Reseeding on each call gives equal counts the same particles, so runs are comparable.
    ofSeedRandom(1);
    // Zero launches per update: the count stays at what the loop below adds.
    ParticleEmitter emitter(ofxVec2f(640, 710), 0, 3, 6, -90, 20);
    for (int64_t i = 0; i < count; ++i) {
        emitter.particles.emplace_back(
            ofxVec2f(ofRandom(0, fountain::kWindowWidth), ofRandom(0, fountain::kWindowHeight)),
            ofxVec2f(), ofRandom(3, 6));
    }
    return emitter;
}

void withWindow() {
    // Static, so the window outlives the benchmark that first asked for it and serves the later
    // ones.
    static ofAppWindow window;
    static bool isOpen = false;
    if (isOpen) return;
    ofSetupOpenGL(&window, fountain::kWindowWidth, fountain::kWindowHeight, OF_WINDOW);
    isOpen = true;
    // As the display step sets them: the viewport in the window's device pixels (more than
    // 1280 × 720 on a display at a scale, Xft.dpi), the screen in logical ones.
    const ofLoopValues& loop = ofLoop();
    ofSetViewport(loop.deviceWidth, loop.deviceHeight);
    ofSetupScreen(loop.width, loop.height);
}

DrawnCounter::DrawnCounter(benchmark::State& state) : state_(state), before_(ofKit().drawn) {}

DrawnCounter::~DrawnCounter() {
    const ofDrawnCounts& after = ofKit().drawn;
    const int64_t discs = after.discs - before_.discs;
    const int64_t glyphs = after.glyphs - before_.glyphs;
    if (discs == 0 && glyphs == 0) {
        state_.SkipWithError("nothing was drawn: no disc and no glyph placed");
        return;
    }
    // Totals become per-iteration averages: 300 discs over 3 iterations report 100.
    const double iterations = static_cast<double>(state_.iterations());
    if (discs > 0) state_.counters["discs"] = static_cast<double>(discs) / iterations;
    if (glyphs > 0) state_.counters["glyphs"] = static_cast<double>(glyphs) / iterations;
}
