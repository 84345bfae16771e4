/*
 * Builds the process's single state on first use, wired to the system clock and GL renderer.
 */
#include "ofKitState.h"

#include "ofPlatform.h"

ofKitState::ofKitState() : clock(&ofSystemClock()), renderer(&ofGLRenderer()) {}

ofKitState& ofKit() {
    static ofKitState state;
    return state;
}
