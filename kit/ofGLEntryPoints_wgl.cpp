// Windows' opengl32 exports OpenGL 1.1 only; later entry points come from the driver through
// wglGetProcAddress, once a context is current.
#include <GL/gl.h>
#include <windows.h>

#include "ofGLEntryPoints.h"

void ofWindowPos(float x, float y) {
    using WindowPos2f = void(APIENTRY*)(GLfloat, GLfloat);
    static const auto windowPos =
        reinterpret_cast<WindowPos2f>(reinterpret_cast<void*>(wglGetProcAddress("glWindowPos2f")));
    if (windowPos != nullptr) windowPos(x, y);
}
