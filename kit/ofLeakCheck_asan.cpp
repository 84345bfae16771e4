#include <sanitizer/lsan_interface.h>

#include "ofPlatform.h"

// Look for leaks now, while the GL driver is loaded: freeglut's clean-up closes the display,
// Mesa unloads its driver, and what the driver never freed then shows as leaks of a module that
// is no longer there.
void ofCheckLeaksBeforeExit() { __lsan_do_leak_check(); }
