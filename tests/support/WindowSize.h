#pragma once

#include "ofKitState.h"

// Sets the size the kit reports for the window, as a reshape would.
inline void setWindowSize(int width, int height) {
    ofLoop().width = width;
    ofLoop().height = height;
}
