#include "ofAppSdlWindow.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <poll.h>
#include <wayland-client.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>

#include "ofDisplayScale.h"
#include "ofDrawing.h"
#include "ofKeys.h"
#include "ofOpenGLDrawing.h"
#include "ofPlatform.h"
#include "ofSdlKeys.h"

namespace {

struct SdlState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    wl_display* display = nullptr;
    wl_surface* surface = nullptr;
    // The frames swapped that the compositor has not yet said it showed (asked for with each
    // swap): while kFramesAhead of them are unshown, nothing more the program draws would be
    // seen (the window is minimised, or covered where the compositor says so, or the compositor
    // is behind), and the loop does not draw.
    int unshownFrames = 0;
    bool isConnected = false;
    int requestedWidth = 0, requestedHeight = 0;  // the window's logical size, as asked for
    float outputScale = 1;  // the compositor's scale, as the window last had it
    // The key whose character its text event brings, when one is on its way.
    std::optional<SDL_Scancode> keyAwaitingText;
};

SdlState& sdl() {
    static SdlState state;
    return state;
}

std::string compositorName() {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    return name != nullptr && *name != '\0' ? name : "wayland-0";
}

// How long a compositor that accepted the connection may take to answer at the start.
constexpr int kCompositorAnswerMillis = 5000;

// Whether the compositor takes longer than kCompositorAnswerMillis to answer one round trip.
// One that is running but does not answer (stopped, hung) accepts the connection and would then
// hold SDL's start forever. Not reaching it at all is SDL's to say, in its own words.
bool isCompositorSilent() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) return false;
    bool isAnswered = false;
    wl_callback* callback = wl_display_sync(display);
    static const wl_callback_listener onAnswer = {
        [](void* answered, wl_callback*, uint32_t) { *static_cast<bool*>(answered) = true; }};
    wl_callback_add_listener(callback, &onAnswer, &isAnswered);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kCompositorAnswerMillis);
    bool isSilent = false;
    while (!isAnswered) {
        if (wl_display_flush(display) < 0 && errno != EAGAIN) break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd reply{wl_display_get_fd(display), POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&reply, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) isSilent = true;
        if (ready <= 0 || wl_display_dispatch(display) < 0) break;
    }
    wl_callback_destroy(callback);
    wl_display_disconnect(display);
    return isSilent;
}

[[noreturn]] void lostCompositor() {
    ofInputWindowSystemFault("lost the connection to the Wayland compositor \"" + compositorName() +
                             "\"");
}

// SDL ends a lost connection with a quit, as if the user had asked: tell the two apart.
bool isConnectionBroken() {
    return sdl().display != nullptr && wl_display_get_error(sdl().display) != 0;
}

int drawableWidth() {
    int width = 0;
    SDL_GL_GetDrawableSize(sdl().window, &width, nullptr);
    return width;
}

int drawableHeight() {
    int height = 0;
    SDL_GL_GetDrawableSize(sdl().window, nullptr, &height);
    return height;
}

// The output's scale as SDL applies it: the drawable's device pixels over the window's size in
// the compositor's logical pixels (SDL's "points"). A window not yet on any output is at 1; one
// with no size to tell it by keeps the scale it had. Its own, not the kit's: that one has the
// fit to the output in it too.
float windowScale() {
    SdlState& state = sdl();
    int width = 0;
    SDL_GetWindowSize(state.window, &width, nullptr);
    const int drawable = drawableWidth();
    if (width > 0 && drawable > 0) {
        state.outputScale = static_cast<float>(drawable) / static_cast<float>(width);
    }
    return state.outputScale;
}

// The part of the compositor's scale the window is made smaller by, to fit whole on the output
// it is on (the first one before it is on any): 1 where the output holds it.
float fitOnOutput() {
    SdlState& state = sdl();
    const int display = state.window != nullptr ? SDL_GetWindowDisplayIndex(state.window) : 0;
    SDL_Rect output{};
    if (display < 0 || SDL_GetDisplayBounds(display, &output) != 0) return 1;
    return ofScaleThatFits(1, output.w, output.h, state.requestedWidth, state.requestedHeight);
}

// The kit's scale: the compositor's, made to fit the window on its output.
float kitScale() { return windowScale() * fitOnOutput(); }

// How many swapped frames may be unshown before the program stops drawing: two, so that the next
// frame is drawn while the compositor composes the one before it. With one, each frame would
// wait for the last to be shown and then for the loop's next pass, which at 30 passes a second
// halved the frames Weston showed, or worse; hidden, the program stops after at most two.
constexpr int kFramesAhead = 2;

// Asks the compositor to say when the frame about to be swapped is shown: the request goes with
// the swap's commit.
void awaitFrameShown() {
    SdlState& state = sdl();
    if (state.surface == nullptr) return;
    static const wl_callback_listener onShown = {[](void*, wl_callback* callback, uint32_t) {
        wl_callback_destroy(callback);
        --sdl().unshownFrames;
    }};
    wl_callback_add_listener(wl_surface_frame(state.surface), &onShown, nullptr);
    ++state.unshownFrames;
}

// SDL reports the pointer in logical pixels; the kit takes the window system's device pixels.
int devicePoint(int logical) { return ofDevicePoint(logical, windowScale()); }

void reportKeyDown(const SDL_KeyboardEvent& key) {
    SdlState& state = sdl();
    state.keyAwaitingText.reset();
    const bool isControlDown = (key.keysym.mod & KMOD_CTRL) != 0;
    if (const auto code = ofSdlKeyCode(key.keysym.sym, isControlDown)) {
        ofInputKeyDown(key.keysym.scancode, *code);
    } else {
        state.keyAwaitingText = key.keysym.scancode;
    }
}

void reportText(const char* text) {
    SdlState& state = sdl();
    if (!state.keyAwaitingText) return;
    const SDL_Scancode scancode = *state.keyAwaitingText;
    state.keyAwaitingText.reset();
    if (const auto code = ofSdlTextKey(text)) ofInputKeyDown(scancode, *code);
}

void reportKeyUp(const SDL_KeyboardEvent& key) { ofInputKeyUp(key.keysym.scancode); }

// SDL numbers the pointer's buttons from 1.
int kitButton(Uint8 sdlButton) { return sdlButton - SDL_BUTTON_LEFT + OF_MOUSE_BUTTON_LEFT; }

}  // namespace

std::string ofAppSdlWindow::connect(const ofWindowRequest& request) {
    SdlState& state = sdl();
    if (state.isConnected) return {};
    // Wayland only: X11 is the GLUT layer's. SIGINT and SIGTERM keep their usual meaning
    // instead of becoming a quit event. The compositor matches the window to the menu entry
    // by the application id.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The title bar through libdecor from the start: it asks the compositor to draw one and
    // draws its own where the compositor answers that the client should. SDL's own way, which
    // changes over to libdecor on that answer, never showed the window under kwin without
    // decorations of its own.
    SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_PREFER_LIBDECOR, "1");
    const std::string& applicationId = request.applicationId;
    if (!applicationId.empty()) setenv("SDL_VIDEO_WAYLAND_WMCLASS", applicationId.c_str(), 1);
    if (isCompositorSilent()) {
        return "cannot connect to the Wayland compositor \"" + compositorName() +
               "\": it did not answer within " + std::to_string(kCompositorAnswerMillis / 1000) +
               " seconds; WAYLAND_DISPLAY must name a running compositor that lets this user "
               "connect";
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return "cannot connect to the Wayland compositor \"" + compositorName() +
               "\": " + SDL_GetError() +
               "; WAYLAND_DISPLAY must name a running compositor that lets this user connect";
    }
    state.isConnected = true;
    return {};
}

void ofAppSdlWindow::setupOpenGL(const ofWindowRequest& request) {
    if (const std::string problem = connect(request); !problem.empty()) {
        ofInputWindowSystemFault(problem);
    }
    SdlState& state = sdl();
    // The GLUT window's mode: double-buffered RGBA with alpha and depth, desktop OpenGL.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    state.requestedWidth = request.width;
    state.requestedHeight = request.height;
    // SDL's sizes are the compositor's logical pixels, which the output's bounds are in too.
    const float fit = fitOnOutput();
    state.window =
        SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         ofDevicePixels(request.width, fit), ofDevicePixels(request.height, fit),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state.window != nullptr) state.context = SDL_GL_CreateContext(state.window);
    if (state.context == nullptr) {
        ofInputWindowSystemFault("the Wayland compositor \"" + compositorName() +
                                 "\" offers no OpenGL this program can use (" + SDL_GetError() +
                                 ")");
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(state.window, &info) && info.subsystem == SDL_SYSWM_WAYLAND) {
        state.display = info.info.wl.display;
        state.surface = info.info.wl.surface;
    }
    SDL_GL_SetSwapInterval(0);
    ofWatchProcessExit();

    ofUseDrawing(ofOpenGLDrawing());
    ofSetupGraphicDefaults();
    ofInputWindowCreated(request.windowMode, drawableWidth(), drawableHeight(), kitScale());
}

void ofAppSdlWindow::runAppViaInfiniteLoop() {
    ofStartApp();
    for (;;) {
        processEvents();
        ofInputPass(ofSystemSleeper(), sdl().unshownFrames < kFramesAhead);
    }
}

void ofAppSdlWindow::processEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_KEYDOWN:
                reportKeyDown(event.key);
                break;
            case SDL_TEXTINPUT:
                reportText(event.text.text);
                break;
            case SDL_KEYUP:
                reportKeyUp(event.key);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                ofInputPointerButton(kitButton(event.button.button),
                                     event.type == SDL_MOUSEBUTTONDOWN, devicePoint(event.button.x),
                                     devicePoint(event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.state != 0) {
                    ofInputPointerDragged(devicePoint(event.motion.x), devicePoint(event.motion.y));
                } else {
                    ofInputPointerMoved(devicePoint(event.motion.x), devicePoint(event.motion.y));
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) ofInputClose();
                break;
            case SDL_QUIT:
                if (isConnectionBroken()) lostCompositor();
                ofInputClose();
                break;
            default:
                break;
        }
    }
    // A compositor that has gone sends nothing more: without this the loop would draw on.
    if (isConnectionBroken()) lostCompositor();
    // Looked at after every batch: the surface entering an output of another scale changes the
    // drawable's size without an event of its own in SDL 2.26.
    reportDrawableChange();
}

void ofAppSdlWindow::reportDrawableChange() {
    ofInputDisplayScale(kitScale());
    const int width = drawableWidth(), height = drawableHeight();
    if (width == ofReportedDeviceWidth() && height == ofReportedDeviceHeight()) return;
    ofInputWindowSize(width, height);
}

void ofAppSdlWindow::enterFullscreen() {
    SDL_SetWindowFullscreen(sdl().window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void ofAppSdlWindow::reshape(int width, int height) {
    SdlState& state = sdl();
    if ((SDL_GetWindowFlags(state.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        SDL_SetWindowFullscreen(state.window, 0);
    }
    // SDL sizes windows in the compositor's logical pixels.
    const float scale = windowScale();
    SDL_SetWindowSize(state.window, ofLogicalPixels(width, scale), ofLogicalPixels(height, scale));
}

void ofAppSdlWindow::swapBuffers() {
    awaitFrameShown();
    SDL_GL_SwapWindow(sdl().window);
}
