#pragma once

#include "ofDrawing.h"

// Drawing through OpenGL 1.x, in whichever context is current (GLX, WGL, or EGL's desktop
// GL): fixed-function, vertex arrays, glBitmap for the text.
ofDrawing& ofOpenGLDrawing();
