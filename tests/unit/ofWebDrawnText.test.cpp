/*
 * Checks a drawing layer that wraps a backend, passes each call on and gives a callback the text
 * drawn in each frame. The tests lay strings out into placed glyphs, feed them through the layer
 * and compare the text read back from those glyphs with the strings that went in. A frame runs
 * from clear to flush: the clear drops the text gathered before it, and the flush reaches the
 * backend before the callback gets the text.
 */
#include "ofWebDrawnText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ofBitmapText.h"

namespace {

// A backend that notes each call it is handed, so that a test sees what reaches it and when.
class NotingDrawing : public ofDrawing {
public:
    void setUp() override { calls.push_back("setUp"); }
    void setColor(float, float, float) override { calls.push_back("setColor"); }
    void addDisc(float, float, float) override { calls.push_back("addDisc"); }
    void drawOutline(float, float, float) override { calls.push_back("drawOutline"); }
    void setViewport(int, int) override { calls.push_back("setViewport"); }
    void setScreen(int, int) override { calls.push_back("setScreen"); }
    void clear(const float (&)[4]) override { calls.push_back("clear"); }
    // The count goes into the note, so a batch passed on with glyphs lost or added shows up as a
    // different call.
    void addGlyphs(const std::vector<ofPlacedGlyph>& glyphs) override {
        calls.push_back("addGlyphs " + std::to_string(glyphs.size()));
    }
    void flush() override { calls.push_back("flush"); }
    std::vector<std::string> calls;
};

// The glyphs ofDrawBitmapString hands a backend for `text` at (x, y) in a 1280 × 720 window.
std::vector<ofPlacedGlyph> placed(const std::string& text, float x, float y, float scale = 1) {
    std::vector<ofPlacedGlyph> glyphs;
    // The scale changes the spacing as well as the size: at 1 the characters lie 8 columns apart,
    // at 3 they lie 24 apart.
    ofLayOutBitmapString(text, x, y, 1280, 720, scale,
                         [&](const ofBitmapGlyph& glyph, int column, int row) {
                             // Only the glyph's address is kept, so it must point at a glyph that
                             // outlives the layout call.
                             glyphs.push_back({&glyph, column, row});
                         });
    return glyphs;
}

TEST(ofWebDrawnTextTest, GivesEachFramesStringsAsLinesOnceFlushed) {
    struct Case {
        const char* name;
        std::vector<std::vector<ofPlacedGlyph>> strings;
        std::string text;
    };
    const float kBlack[4] = {0, 0, 0, 1};
    // Each inner vector becomes one addGlyphs call. A newline inside a string leaves no glyph, so
    // that line break can only be read from the change of row, while two calls on one row still
    // give two lines.
    const Case cases[] = {
        {"the overlay's two strings",
         {placed("FPS: 29.9876543", 10, 20), placed("Particles: 497", 10, 30)},
         "FPS: 29.9876543\nParticles: 497"},
        {"one string with a newline of its own", {placed("one\ntwo", 10, 20)}, "one\ntwo"},
        {"two strings on one baseline",
         {placed("left", 10, 20), placed("right", 200, 20)},
         "left\nright"},
        {"at a display scale of 3",
         {placed("FPS: 30", 10, 20, 3), placed("Particles: 3", 10, 30, 3)},
         "FPS: 30\nParticles: 3"},
        // Spaces are glyphs too; the layout leaves out control bytes and bytes beyond ASCII.
        {"spaces kept, the rest left out",
         {placed("a  b\t\xE9"
                 "c",
                 10, 20)},
         "a  bc"},
        {"nothing drawn", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotingDrawing drawing;
        std::vector<std::string> frames;
        // The callback holds references to the backend and the list of frames, so both are
        // declared before the layer and outlive it.
        ofWebDrawnText drawnText(drawing, [&](const std::string& text) {
            // Handed on once the backend has flushed the frame.
            EXPECT_EQ(drawing.calls.back(), "flush");
            frames.push_back(text);
        });
        // With a single frame, text left over from an earlier one would go unnoticed; here it
        // would make the second entry differ from the first.
        for (int frame = 0; frame < 2; ++frame) {
            drawnText.clear(kBlack);
            drawnText.addDisc(640, 360, 5);
            for (const auto& string : c.strings) drawnText.addGlyphs(string);
            drawnText.flush();
        }
        // The second frame's text alone: a frame starts afresh at its clear.
        EXPECT_EQ(frames, (std::vector<std::string>{c.text, c.text}));
    }
}

TEST(ofWebDrawnTextTest, HandsEveryCallOnToItsBackend) {
    NotingDrawing drawing;
    int framesHandedOn = 0;
    ofWebDrawnText drawnText(drawing, [&](const std::string&) { ++framesHandedOn; });
    const float kBlack[4] = {0, 0, 0, 1};
    drawnText.setUp();
    drawnText.setViewport(1280, 720);
    drawnText.setScreen(1280, 720);
    drawnText.clear(kBlack);
    drawnText.setColor(1, 1, 1);
    drawnText.addDisc(640, 360, 5);
    drawnText.drawOutline(640, 360, 5);
    drawnText.addGlyphs(placed("FPS", 10, 20));
    drawnText.flush();
    // Comparing the whole list catches a call that is dropped, doubled or out of order; "FPS"
    // accounts for the 3 glyphs.
    EXPECT_EQ(drawing.calls,
              (std::vector<std::string>{"setUp", "setViewport", "setScreen", "clear", "setColor",
                                        "addDisc", "drawOutline", "addGlyphs 3", "flush"}));
    // Nine calls give one frame of text, so none but the flush may run the callback.
    EXPECT_EQ(framesHandedOn, 1);
}

}  // namespace
