#pragma once

#include "ofDrawing.h"

// Drawing through GLES 2 (WebGL 1 in a page) in the current context, with a shader program of
// its own (ofGLES2Program): gathered into one draw call per run of the same colour and kind.
ofDrawing& ofGLES2Drawing();
