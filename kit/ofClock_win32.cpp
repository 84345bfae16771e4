#include <windows.h>

#include "ofClock.h"

uint32_t ofTickCountMillis() { return timeGetTime(); }

// Sleep counts in scheduler ticks: at Windows' default timer resolution (15.6 ms) a 23 ms
// sleep comes back after 31. The window library asks for 1 ms resolution (timeBeginPeriod)
// when it starts, so the pacing's whole milliseconds hold.
void ofSleepMillis(int milliseconds) {
    if (milliseconds <= 0) return;
    Sleep(static_cast<DWORD>(milliseconds));
}
