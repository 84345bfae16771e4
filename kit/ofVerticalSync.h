#pragma once

// Asks the current GLX drawable for a swap interval through whichever swap-control extension
// the driver offers (EXT, then MESA, then SGI). Does nothing, silently, where none is offered.
void ofRequestSwapInterval(int interval);
