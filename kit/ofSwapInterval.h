#pragma once

// Asks the current GL drawable for a swap interval through the platform's swap-control
// extension. Does nothing, silently, where none is offered.
void ofRequestSwapInterval(int interval);
