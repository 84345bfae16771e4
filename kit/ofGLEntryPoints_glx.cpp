// Linux GL libraries export every core entry point, so the calls go straight through.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include "ofGLEntryPoints.h"

void ofWindowPos(float x, float y) { glWindowPos2f(x, y); }
