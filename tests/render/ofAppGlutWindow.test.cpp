// The real GLUT window: the mode it was created in, and whole frames through its display step
// (clearing, and the fountain's first frame).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "Colors.h"
#include "GlyphText.h"
#include "RenderWindow.h"
#include "ofGraphics.h"
#include "testApp.h"

namespace {

TEST(FrameTest, WindowIsDoubleBufferedRgbaWithAlphaAndDepth) {
    // Creates the window if no earlier test has done so; the glGet calls below need its GL context
    // to be current.
    RenderWindow::instance();
    // Starting from zero and GL_FALSE means a query that writes nothing fails the expectations.
    GLint alpha = 0, depth = 0, red = 0;
    GLboolean isDoubleBuffered = GL_FALSE;
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_ALPHA_BITS, &alpha);
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetBooleanv(GL_DOUBLEBUFFER, &isDoubleBuffered);
    EXPECT_GT(red, 0);
    EXPECT_GT(alpha, 0) << "no alpha buffer";
    EXPECT_GT(depth, 0) << "no depth buffer";
    EXPECT_TRUE(isDoubleBuffered);
}

TEST(FrameTest, EveryFrameStartsFromTheBackgroundSoNothingTrails) {
    RenderWindow& window = RenderWindow::instance();
    ASSERT_TRUE(window.resize(1280, 720));
    ofBackground(0, 0, 0);
    auto disc = [](float x) {
        return [x] {
            ofSetHexColor(0xFFFFFF);
            ofCircle(x, 300, 10);
        };
    };
    // Each call returns its own image, so the first frame can still be examined after the second
    // has been drawn.
    const auto first = window.frame(disc(100));
    const auto second = window.frame(disc(200));
    EXPECT_EQ(first.at(100, 300), kWhite);
    EXPECT_EQ(second.at(100, 300), kBlack) << "the first frame's disc survived";
    EXPECT_EQ(second.at(200, 300), kWhite);
}

// The fountain app, keeping each frame it draws.
class FrameKeepingApp : public testApp {
public:
    // The read has to happen inside draw, after the fountain has painted and before the display
    // step swaps the buffers.
    void draw() override {
        testApp::draw();
        frames.push_back(RenderWindow::readBack());
    }
    std::vector<XSession::Image> frames;
};

TEST(FrameTest, FirstFrameHoldsTheLaunchedParticlesAndTheCappedFigure) {
    RenderWindow& window = RenderWindow::instance();
    // The window is shared and other tests leave it in other sizes; the pixel positions below are
    // for 1280 × 720, so the size is set before the app's set-up runs.
    ASSERT_TRUE(window.resize(1280, 720));
    FrameKeepingApp app;
    window.runFirstFrame(app);
    ASSERT_EQ(app.frames.size(), 1u);
    const XSession::Image& frame = app.frames.front();

    // Three particles of radius 3 or more sit on the spawn point.
    for (auto [x, y] : {std::pair{640, 710}, {638, 708}, {641, 711}}) {
        EXPECT_EQ(frame.at(x, y), kWhite) << "at (" << x << ", " << y << ")";
    }
    // These two points, ten rows above the spawn point and at the window's centre, must still show
    // the background in the first frame.
    EXPECT_EQ(frame.at(640, 700), kBlack);
    EXPECT_EQ(frame.at(640, 360), kBlack);

    EXPECT_EQ(readText(frame, kOverlayColor, 10, 20), "FPS: 30.0000000");
    EXPECT_EQ(readText(frame, kOverlayColor, 10, 30), "Particles: 3");
    // Reading the text back checks what it says; this checks that no other pixel in the frame has
    // the overlay's colour.
    EXPECT_TRUE(pixelsOfColor(frame, kOverlayColor) ==
                overlayInk("FPS: 30.0000000", "Particles: 3"));
}

}  // namespace
