#pragma once

#include "ofAppBaseWindow.h"

// The kit's window in a web page: the page's canvas with a WebGL context, and the only code
// that talks to the page (with its event glue, ofAppWebWindow.js). Each of the page's events
// is translated and reported to the kit's shared loop (ofPlatform.h); passes run on the
// browser's animation frames, paced by deadline, since a page may never block.
class ofAppWebWindow : public ofAppBaseWindow {
public:
    // Makes the page's canvas (#canvas) width × height pixels, one per CSS pixel, with a WebGL
    // context: no antialiasing, opaque to the page behind it.
    void setupOpenGL(int width, int height, int windowMode) override;
    // Starts the loop on the page's animation frames and unwinds to the browser without
    // returning: the program goes on in the page's events until it exits.
    void runAppViaInfiniteLoop(ofBaseApp* app) override;
    // Animation frames always follow the display's refresh; nothing to ask for.
    void setVerticalSync(bool) override {}
};
