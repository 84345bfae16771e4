/*
 * Defines ofCheckLeaksBeforeExit with an empty body, so calling it changes nothing.
 */
#include "ofGlutHost.h"

void ofCheckLeaksBeforeExit() {}
