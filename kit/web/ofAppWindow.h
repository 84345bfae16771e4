#pragma once

// The window a program makes in a web page: the canvas.
#include "ofAppWebWindow.h"

using ofAppWindow = ofAppWebWindow;
