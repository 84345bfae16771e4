/*
 * Does nothing, so exit code can call it unconditionally.
 */
#include "ofPlatform.h"

void ofCheckLeaksBeforeExit() {}
