#pragma once

// The kit's window in a web page: the page's canvas with a WebGL context (or, where the browser
// refuses WebGL, a 2-D one the kit draws into itself), and the only code
// that talks to the page (with its event glue, ofAppWebWindow.js). Each of the page's events
// is translated into the kit's terms and reported to the shared loop (ofPlatform.h).
//
// Passes run on the browser's animation frames, paced by deadline (ofRefreshPacing.h), since a
// page may never block.
//
// Limitations, all the browser's:
// - full screen only inside the user's key event; the browser leaves it by itself on its own
//   Escape, which the page never sees as a key;
// - the canvas has no place on the desktop: no window position, and moveTo does nothing;
// - closing the tab discards the page: there is no close event and no process to end;
// - no vertical-sync request: animation frames follow the display's refresh already;
// - keys the browser keeps for itself (its shortcuts) never arrive, nor characters beyond
//   Latin-1 and Meta, which have no kit code.
#include "ofAppBaseWindow.h"

class ofAppWebWindow : public ofAppBaseWindow {
public:
    // Makes the page's canvas (#canvas) width × height logical pixels, shown whole in the
    // space the page gives it (at most one logical pixel per CSS pixel, and as many device
    // pixels as it covers), with a WebGL context: no antialiasing, opaque to the page behind it.
    // The space is as the page's layout was last measured (the program starts once it has
    // been), so that sizing the canvas never has the browser lay the page out on the spot.
    // Without WebGL, or where WebGL is itself drawn in software, an opaque 2-D context and the
    // kit's own drawing; without either, a fault.
    void setupOpenGL(const ofWindowRequest& request) override;
    // Starts the app and the loop on the page's animation frames and unwinds to the browser
    // without returning: the program goes on in the page's events until it exits.
    void runAppViaInfiniteLoop() override;

    // The browser grants it while it delivers the user's key (ofInputModeChangeAllowed), and
    // reports it done with the canvas's new size.
    void enterFullscreen() override;
    void reshape(int width, int height) override;
    // The kit has flushed the drawing onto the page, and the browser shows it when the
    // animation frame's callback returns.
    void swapBuffers() override {}
    // Every pass draws (ofInputRefresh).
    void postRedisplay() override {}
};
