#include <GL/glew.h>
#include <GL/glxew.h>

#include "ofGlutHost.h"

// GLX has three swap-control extensions; take the first the driver offers.
void ofRequestSwapInterval(int interval) {
    static const bool isLoaded = glewInit() == GLEW_OK;
    if (!isLoaded) return;
    if (GLXEW_EXT_swap_control) {
        glXSwapIntervalEXT(glXGetCurrentDisplay(), glXGetCurrentDrawable(), interval);
    } else if (GLXEW_MESA_swap_control) {
        glXSwapIntervalMESA(static_cast<unsigned>(interval));
    } else if (GLXEW_SGI_swap_control && interval > 0) {
        // SGI's form cannot turn syncing off: an interval of 0 is an error there.
        glXSwapIntervalSGI(interval);
    }
}
