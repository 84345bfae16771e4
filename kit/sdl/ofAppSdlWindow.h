#pragma once

// The kit's window as a native Wayland client, on SDL 2 (its Wayland driver: an xdg-shell
// toplevel, decorations drawn by the compositor where it offers them and by libdecor where it
// does not, keys through xkbcommon, an EGL context), and the only code that talks to SDL.
// Each event is translated into the kit's terms and reported to the shared loop
// (ofPlatform.h); it draws with OpenGL 1.x (kit/gl/) in EGL's desktop GL context.
//
// Limitations, Wayland's or SDL's:
// - no window position: Wayland keeps windows' places to the compositor, so full screen comes
//   back where the compositor puts the window, and moveTo does nothing;
// - no icon on the window: the compositor takes it from the desktop entry its application id
//   names (ofSetApplicationId);
// - the display's scale is the output's whole-number scale (wl_output): SDL 2.26 has no
//   fractional scale (wp_fractional_scale_v1), so at 150 % the window is drawn at 2 and the
//   compositor shrinks it;
// - no swap interval: with one, eglSwapBuffers blocks while the compositor sends no frame
//   (the window hidden or on another workspace) and the loop, close included, would stall;
//   the kit's own pacing is the only one;
// - one window per process.
#include <string>

#include "ofAppBaseWindow.h"

class ofAppSdlWindow : public ofAppBaseWindow {
public:
    // Connects to the Wayland compositor WAYLAND_DISPLAY names (or the default one), once, for
    // the window `request` asks for; returns why it cannot, in a sentence for the user, or empty
    // when it can.
    static std::string connect(const ofWindowRequest& request);

    void setupOpenGL(const ofWindowRequest& request) override;
    void runAppViaInfiniteLoop() override;

    void enterFullscreen() override;
    void reshape(int width, int height) override;
    void swapBuffers() override;
    // Every pass draws (ofInputPass).
    void postRedisplay() override {}

private:
    // Reports every event SDL has waiting; then returns.
    void processEvents();
    // Reports a new scale or drawable size, if SDL has either.
    static void reportDrawableChange();
};
