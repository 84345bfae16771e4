#pragma once

// The window a program makes on the desktop: GLUT's.
#include "ofAppGlutWindow.h"

using ofAppWindow = ofAppGlutWindow;
