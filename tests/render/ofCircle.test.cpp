#include <gtest/gtest.h>

#include <cmath>

#include "RenderWindow.h"
#include "ofGraphics.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

struct Probe {
    float dx, dy;  // offset from the centre, in radii
    bool isInside;
};

// Points well inside the 22-gon (its inner radius is cos(π/22) ≈ 0.99 of the circle's) and
// points clearly beyond the circle.
const Probe kProbes[] = {
    {0, 0, true},         {0.85f, 0, true},   {-0.85f, 0, true},    {0, 0.85f, true},
    {0, -0.85f, true},    {0.6f, 0.6f, true}, {-0.6f, -0.6f, true}, {1.1f, 0, false},
    {-1.1f, 0, false},    {0, 1.1f, false},   {0, -1.1f, false},    {0.8f, 0.8f, false},
    {-0.8f, 0.8f, false},
};

class ofCircleTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(RenderWindow::instance().resize(1280, 720));
        ofBackground(0, 0, 0);
    }
};

TEST_F(ofCircleTest, FillsTheDiscAndNothingBeyondIt) {
    struct Disc {
        float x, y, radius;
    };
    for (const Disc& disc : {Disc{640, 360, 40}, Disc{200.5f, 100.25f, 5.5f}, Disc{1000, 600, 3}}) {
        const auto image = RenderWindow::instance().frame([&] {
            ofSetHexColor(0xFFFFFF);
            ofFill();
            ofCircle(disc.x, disc.y, disc.radius);
        });
        for (const Probe& probe : kProbes) {
            const int px = static_cast<int>(std::floor(disc.x + probe.dx * disc.radius));
            const int py = static_cast<int>(std::floor(disc.y + probe.dy * disc.radius));
            EXPECT_EQ(image.at(px, py), probe.isInside ? kWhite : kBlack)
                << "disc at (" << disc.x << ", " << disc.y << ") radius " << disc.radius
                << ", probe pixel (" << px << ", " << py << ")";
        }
    }
}

TEST_F(ofCircleTest, DiscOnTheWindowEdgeShowsItsInsideHalf) {
    const auto image = RenderWindow::instance().frame([] {
        ofSetHexColor(0xFFFFFF);
        ofFill();
        ofCircle(0, 360, 20);
        ofCircle(640, 720, 20);
    });
    EXPECT_EQ(image.at(0, 360), kWhite);
    EXPECT_EQ(image.at(15, 360), kWhite);
    EXPECT_EQ(image.at(25, 360), kBlack);
    EXPECT_EQ(image.at(640, 719), kWhite);
    EXPECT_EQ(image.at(640, 705), kWhite);
    EXPECT_EQ(image.at(640, 695), kBlack);
}

TEST_F(ofCircleTest, OutlineDrawsOnlyTheRim) {
    const auto image = RenderWindow::instance().frame([] {
        ofSetHexColor(0xFFFFFF);
        ofNoFill();
        ofCircle(640, 360, 40);
        ofFill();
    });
    EXPECT_EQ(image.at(640, 360), kBlack);
    EXPECT_EQ(image.at(679, 360), kWhite);
}

}  // namespace
