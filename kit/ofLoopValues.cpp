/*
 * Keeps one set of loop values, built on first call.
 */
#include "ofLoopValues.h"

ofLoopValues& ofLoop() {
    static ofLoopValues values;
    return values;
}
