#pragma once

// The page's drawing layers behind ofGraphics.h: WebGL (ofGraphics_webgl.cpp) and, where the
// browser refuses WebGL, the kit's own rasterizer into a 2-D canvas's pixels
// (ofGraphics_software.cpp). The window picks one when it makes the canvas's context, once;
// ofGraphics_web.cpp hands every drawing call to it. Both take their geometry from the shared
// kit (ofCircleVertices, ofLayOutBitmapString, the screen camera), so they draw the same pixels.
#include <string>

class ofWebDrawing {
public:
    virtual ~ofWebDrawing() = default;
    // The context is current (WebGL) or made (2-D): the defaults for a new one.
    virtual void setUp() = 0;
    // Colour channels on the 0 to 1 scale, opaque.
    virtual void setColor(float red, float green, float blue) = 0;
    virtual void addDisc(float x, float y, float radius) = 0;
    virtual void drawOutline(float x, float y, float radius) = 0;
    // The screen set-up's pixel coordinates for a width × height drawable.
    virtual void setScreen(int width, int height) = 0;
    virtual void setViewport(int width, int height) = 0;
    // Colour channels of the background on the 0 to 1 scale.
    virtual void clear(const float (&background)[4]) = 0;
    // Text laid out in the viewport ofSetViewport recorded.
    virtual void addText(const std::string& text, float x, float y) = 0;
    // Everything drawn so far onto the canvas, which the browser shows when the animation
    // frame's callback returns.
    virtual void flush() = 0;
};

ofWebDrawing& ofWebGLDrawing();
// Needs the canvas's 2-D context made by the window (ofWebMake2dContext).
ofWebDrawing& ofSoftwareDrawing();

// The layer every ofGraphics call goes to from here on.
void ofUseWebDrawing(ofWebDrawing& drawing);
