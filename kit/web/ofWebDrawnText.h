#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ofDrawing.h"

// A drawing backend that hands every call on to another and keeps the text each frame draws,
// as characters, so that the page can offer it beside the canvas to a screen reader, which
// reads no pixels. A frame's text is its strings in the order drawn, one line each (a string's
// own newlines, seen as glyphs placed on another row, start lines too); `onFrame` gets it once
// the frame is flushed. The glyphs are the kit's font's, indexed by their byte.
class ofWebDrawnText : public ofDrawing {
public:
    ofWebDrawnText(ofDrawing& drawing, std::function<void(const std::string&)> onFrame);

    void setUp() override;
    void setColor(float red, float green, float blue) override;
    void addDisc(float x, float y, float radius) override;
    void drawOutline(float x, float y, float radius) override;
    void setViewport(int width, int height) override;
    void setScreen(int width, int height) override;
    // A frame starts with its clear: the text drawn before it is gone from the canvas.
    void clear(const float (&background)[4]) override;
    void addGlyphs(const std::vector<ofPlacedGlyph>& glyphs) override;
    void flush() override;

private:
    ofDrawing& drawing;
    std::function<void(const std::string&)> onFrame;
    std::string text;
};
