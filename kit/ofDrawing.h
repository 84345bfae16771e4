#pragma once

// What draws: one backend per kind of GL (kit/gl/ for OpenGL 1.x, kit/gles2/ for GLES 2 and
// WebGL, kit/software/ for the kit's own rasterizer). The ofGraphics.h calls and the drawing
// state are written once over it (ofGraphics.cpp); a window layer picks a backend with
// ofUseDrawing when it has made its context, and draws nothing itself. Every backend takes its
// geometry from the shared kit (ofCircleVertices, the screen camera, ofLayOutBitmapString), so
// they all draw the same pixels.
#include <vector>

#include "ofBitmapText.h"

class ofDrawing {
public:
    virtual ~ofDrawing() = default;
    // The context is current (or the pixels are there to draw into): the defaults for a new
    // one, white drawing colour.
    virtual void setUp() = 0;
    // Colour channels on the 0 to 1 scale, opaque.
    virtual void setColor(float red, float green, float blue) = 0;
    virtual void addDisc(float x, float y, float radius) = 0;
    virtual void drawOutline(float x, float y, float radius) = 0;
    // The viewport is width × height pixels from now on; it is what the text is placed in.
    virtual void setViewport(int width, int height) = 0;
    // The screen set-up's pixel coordinates for a width × height drawable.
    virtual void setScreen(int width, int height) = 0;
    // Colour channels of the background on the 0 to 1 scale.
    virtual void clear(const float (&background)[4]) = 0;
    // The glyphs of one string, placed in the viewport, each inking the pixels its rows set.
    virtual void addGlyphs(const std::vector<ofPlacedGlyph>& glyphs) = 0;
    // Everything drawn so far goes to GL (or onto the page), before the frame is shown.
    virtual void flush() = 0;
};

// The backend every ofGraphics call goes to from here on.
void ofUseDrawing(ofDrawing& drawing);

// What a window layer and the display step draw with, around the app's own calls
// (ofGraphics.h), over the backend in use.

// The kit's graphics defaults for a new context: vertex array on, the other arrays off, no
// smoothing, no blending, grey background, white drawing colour.
void ofSetupGraphicDefaults();

// The display step's viewport: the drawable area's width × height pixels, from the loop. Text
// is laid out against it.
void ofSetViewport(int width, int height);

// Clears colour and depth to the background colour.
void ofClearToBackground();

// Perspective projection and view that map the plane z = 0 onto a width × height pixel grid.
void ofSetupScreen(int width, int height);

// Hands everything drawn so far to GL. Drawing may be gathered into batches (WebGL, where each
// draw call costs) or go out at once (OpenGL 1.x); the display step calls this before the swap.
void ofFlushDrawing();
