#include "ofAppOffscreenWindow.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "ofDrawing.h"
#include "ofPlatform.h"
#include "ofPngWriter.h"
#include "ofSoftwareDrawing.h"

namespace {

// What the layer knows of its window: the frame the kit drew last, and where the frames go.
struct OffscreenState {
    const uint8_t* pixels = nullptr;  // the rasterizer's, valid until it draws the next frame
    int width = 0, height = 0;
    std::string framesFolder;              // empty: frames are not written
    std::optional<long> framesToEndAfter;  // nothing: runs until it is stopped
    long framesShown = 0;
};

OffscreenState& offscreen() {
    static OffscreenState state;
    return state;
}

// The rasterizer hands over each frame as the kit flushes it, just before the swap.
void keepFrame(const uint8_t* pixels, int width, int height) {
    OffscreenState& state = offscreen();
    state.pixels = pixels;
    state.width = width;
    state.height = height;
}

// The program's setting `name` (its name in capitals first: FOUNTAIN_OFFSCREEN_FRAMES), or
// empty when unset.
std::string setting(const ofWindowRequest& request, const char* name) {
    const char* value = std::getenv(ofProgramSettingVariable(request.programName, name).c_str());
    return value != nullptr ? value : "";
}

// A whole number above 0, all of `text`; nothing otherwise.
std::optional<long> positiveCount(const std::string& text) {
    char* end = nullptr;
    const long count = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || count <= 0) return std::nullopt;
    return count;
}

}  // namespace

std::string ofAppOffscreenWindow::connect(const ofWindowRequest&) { return {}; }

void ofAppOffscreenWindow::setupOpenGL(const ofWindowRequest& request) {
    OffscreenState& state = offscreen();
    state.framesFolder = setting(request, "OFFSCREEN_FRAMES");
    if (const std::string count = setting(request, "OFFSCREEN_FRAME_COUNT"); !count.empty()) {
        state.framesToEndAfter = positiveCount(count);
        if (!state.framesToEndAfter) {
            ofInputWindowSystemFault(
                "the offscreen window's frame count must be a whole number "
                "above 0, not \"" +
                count + "\"");
        }
    }
    ofWatchProcessExit();
    ofUseDrawing(ofSoftwareDrawing(keepFrame));
    ofSetupGraphicDefaults();
    // No display: the size asked for, at a scale of 1.
    ofInputWindowCreated(request.windowMode, request.width, request.height);
}

void ofAppOffscreenWindow::runAppViaInfiniteLoop() {
    ofStartApp();
    for (;;) ofInputPass(ofSystemSleeper());
}

void ofAppOffscreenWindow::reshape(int width, int height) { ofInputWindowSize(width, height); }

void ofAppOffscreenWindow::swapBuffers() {
    OffscreenState& state = offscreen();
    ++state.framesShown;
    if (!state.framesFolder.empty() && state.pixels != nullptr) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%06ld.png", state.framesShown);
        const std::string path = state.framesFolder + name;
        if (const std::string problem = ofWritePng(path, state.pixels, state.width, state.height);
            !problem.empty()) {
            ofInputWindowSystemFault("cannot write the frame to \"" + path + "\": " + problem);
        }
    }
    if (state.framesToEndAfter && state.framesShown >= *state.framesToEndAfter) ofInputClose();
}
