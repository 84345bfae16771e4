/*
 * Forwards each drawing call unchanged to the wrapped backend, while turning placed glyphs back
 * into characters gathered in one string. Clearing empties that string, adding glyphs extends it
 * and flushing reports it, so the report covers one frame only when the calls come in that order.
 */
#include "ofWebDrawnText.h"

#include <utility>

#include "ofBitmapFont.h"

ofWebDrawnText::ofWebDrawnText(ofDrawing& drawing, std::function<void(const std::string&)> onFrame)
    : drawing(drawing), onFrame(std::move(onFrame)) {}

void ofWebDrawnText::setUp() { drawing.setUp(); }

void ofWebDrawnText::setColor(float red, float green, float blue) {
    drawing.setColor(red, green, blue);
}

void ofWebDrawnText::addDisc(float x, float y, float radius) { drawing.addDisc(x, y, radius); }

void ofWebDrawnText::drawOutline(float x, float y, float radius) {
    drawing.drawOutline(x, y, radius);
}

void ofWebDrawnText::setViewport(int width, int height) { drawing.setViewport(width, height); }

void ofWebDrawnText::setScreen(int width, int height) { drawing.setScreen(width, height); }

void ofWebDrawnText::clear(const float (&background)[4]) {
    text.clear();
    drawing.clear(background);
}

void ofWebDrawnText::addGlyphs(const std::vector<ofPlacedGlyph>& glyphs) {
    for (size_t k = 0; k < glyphs.size(); ++k) {
        // Testing k == 0 first keeps the look at the previous glyph inside the vector, and makes
        // each call start a line.
        const bool startsLine = k == 0 || glyphs[k].row != glyphs[k - 1].row;
        if (startsLine && !text.empty()) text += '\n';
        // The layout places only bytes 32 to 127 (ofLayOutBitmapString): plain ASCII.
        text += static_cast<char>(glyphs[k].glyph - ofBitmapFont);
    }
    drawing.addGlyphs(glyphs);
}

// The text is kept after the report, so a second flush without a clear reports it again.
void ofWebDrawnText::flush() {
    drawing.flush();
    onFrame(text);
}
