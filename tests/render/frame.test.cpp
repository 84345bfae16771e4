// Whole frames through the kit's display step: clearing, and the fountain's first frame.
#include <gtest/gtest.h>

#include "GlyphText.h"
#include "RenderWindow.h"
#include "ofGraphics.h"
#include "testApp.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kOverlayColor = 0xFF0080;

// The discs are 100 pixels apart with a radius of 10, so the second cannot reach (100, 300): white
// there in the second frame could only be left over from the first.
TEST(FrameTest, EveryFrameStartsFromTheBackgroundSoNothingTrails) {
    RenderWindow& window = RenderWindow::instance();
    ASSERT_TRUE(window.resize(1280, 720));
    ofBackground(0, 0, 0);
    // Returns a draw hook that holds its own copy of x, so it stays valid after this call ends.
    auto disc = [](float x) {
        return [x] {
            ofSetHexColor(0xFFFFFF);
            ofCircle(x, 300, 10);
        };
    };
    const auto first = window.frame(disc(100));
    const auto second = window.frame(disc(200));
    EXPECT_EQ(first.at(100, 300), kWhite);
    EXPECT_EQ(second.at(100, 300), kBlack) << "the first frame's disc survived";
    EXPECT_EQ(second.at(200, 300), kWhite);
}

// The fountain app, keeping each frame it draws.
class RecordingApp : public testApp {
public:
    // runFirstFrame puts this app in the probe's place, so the probe captures nothing and the app
    // must read the buffer itself, once testApp has finished drawing.
    void draw() override {
        testApp::draw();
        frames.push_back(RenderWindow::readBack());
    }
    std::vector<XSession::Image> frames;
};

TEST(FrameTest, FirstFrameHoldsTheLaunchedParticlesAndTheCappedFigure) {
    RenderWindow& window = RenderWindow::instance();
    ASSERT_TRUE(window.resize(1280, 720));
    RecordingApp app;
    window.runFirstFrame(app);
    // One display step must draw exactly once; the assertion also guards the front() call below.
    ASSERT_EQ(app.frames.size(), 1u);
    const XSession::Image& frame = app.frames.front();

    // Three particles of radius 3 or more sit on the spawn point.
    for (auto [x, y] : {std::pair{640, 710}, {638, 708}, {641, 711}}) {
        EXPECT_EQ(frame.at(x, y), kWhite) << "at (" << x << ", " << y << ")";
    }
    EXPECT_EQ(frame.at(640, 700), kBlack);
    EXPECT_EQ(frame.at(640, 360), kBlack);

    EXPECT_EQ(readText(frame, kOverlayColor, 10, 20), "FPS: 30.0000000");
    EXPECT_EQ(readText(frame, kOverlayColor, 10, 30), "Particles: 3");
    PixelSet expected = textInk("FPS: 30.0000000", 10, 20);
    const PixelSet second = textInk("Particles: 3", 10, 30);
    // Both lines are merged into one set because the comparison covers the whole frame: a missing
    // overlay pixel fails it, and so does a stray one.
    expected.insert(second.begin(), second.end());
    EXPECT_TRUE(pixelsOfColor(frame, kOverlayColor) == expected);
}

}  // namespace
