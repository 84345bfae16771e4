// The window layers this build carries (FOUNTAIN_WINDOW_LAYERS, which defines
// FOUNTAIN_WINDOW_LAYER_<NAME> for each), one row each.
#include "ofWindowSystems.h"

#ifdef FOUNTAIN_WINDOW_LAYER_SDL
#include "ofAppSdlWindow.h"
#endif
#ifdef FOUNTAIN_WINDOW_LAYER_GLUT
#include "ofAppGlutWindow.h"
#endif
#ifdef FOUNTAIN_WINDOW_LAYER_OFFSCREEN
#include "ofAppOffscreenWindow.h"
#endif

// Built on the first call and unchanged after, so the reference stays valid. A candidate's index
// is a row's position here, which depends on the layers compiled in. The offscreen row gives no
// session variable, so it is picked only by name.
const std::vector<ofWindowSystem>& ofWindowSystems() {
    static const std::vector<ofWindowSystem> systems = {
#ifdef FOUNTAIN_WINDOW_LAYER_SDL
        ofWindowSystemRow<ofAppSdlWindow>("wayland", "Wayland", "WAYLAND_DISPLAY",
                                          "Wayland compositor"),
#endif
#ifdef FOUNTAIN_WINDOW_LAYER_GLUT
        ofWindowSystemRow<ofAppGlutWindow>("x11", "X11", "DISPLAY", "X server"),
#endif
#ifdef FOUNTAIN_WINDOW_LAYER_OFFSCREEN
        ofWindowSystemRow<ofAppOffscreenWindow>("offscreen", "offscreen"),
#endif
    };
    return systems;
}
