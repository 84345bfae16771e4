#include "ofKitState.h"

#include "ofWindowSystem.h"

ofKitState::ofKitState() : clock(&ofSystemClock()), renderer(&ofGLRenderer()) {}

ofKitState& ofKit() {
    static ofKitState state;
    return state;
}
