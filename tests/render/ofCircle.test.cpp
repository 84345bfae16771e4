#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Colors.h"
#include "RenderWindow.h"
#include "ofGraphics.h"

namespace {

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

using ofCircleTest = RenderTest;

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

namespace {

// A triangle as GL's feedback reports it, in window pixels (origin bottom left).
struct Triangle {
    float x[3], y[3];
};

// What GL actually rasterises for `draw`: each triangle's vertices after projection and
// viewport, from GL's feedback mode.
std::vector<Triangle> feedbackTriangles(const std::function<void()>& draw) {
    std::vector<Triangle> triangles;
    RenderWindow::instance().frame([&] {
        std::vector<GLfloat> buffer(4096);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        const GLint used = glRenderMode(GL_RENDER);
        for (GLint i = 0; i < used;) {
            const auto token = static_cast<GLint>(buffer[i++]);
            if (token != GL_POLYGON_TOKEN) {
                ADD_FAILURE() << "feedback token " << token << ", expected only polygons";
                return;
            }
            const auto count = static_cast<GLint>(buffer[i++]);
            if (count != 3) {
                ADD_FAILURE() << "a polygon of " << count << " vertices, expected triangles";
                return;
            }
            Triangle triangle;
            for (int v = 0; v < 3; ++v) {
                triangle.x[v] = buffer[i++];
                triangle.y[v] = buffer[i++];
            }
            triangles.push_back(triangle);
        }
    });
    return triangles;
}

}  // namespace

TEST_F(ofCircleTest, DrawsThe22GonAsOneFanInEveryWindowSize) {
    // Discs wholly inside the window: GL clips before feedback.
    // The polygon from the rule itself: θ advances by 2π/22 as a float, each cosine and sine is
    // stored as a float, and y grows downward from the window's top.
    struct Case {
        int width, height;
        float x, y, radius;
    };
    const Case cases[] = {{1280, 720, 640, 710, 4.5f},
                          {800, 600, 123.25f, 456.5f, 37},
                          {1919, 1079, 1500.5f, 300, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " window, disc at (" << c.x
                                        << ", " << c.y << ") radius " << c.radius);
        ASSERT_TRUE(RenderWindow::instance().resize(c.width, c.height));
        float vertexX[22], vertexY[22];
        float theta = 0;
        for (int k = 0; k < 22; ++k) {
            const float cosine = static_cast<float>(std::cos(static_cast<double>(theta)));
            const float sine = static_cast<float>(std::sin(static_cast<double>(theta)));
            vertexX[k] = c.x + c.radius * cosine;
            vertexY[k] = static_cast<float>(c.height) - (c.y + c.radius * sine);
            theta += 0.28559932f;
        }
        const auto triangles = feedbackTriangles([&] {
            ofFill();
            ofCircle(c.x, c.y, c.radius);
        });
        ASSERT_EQ(triangles.size(), 20u) << "a fan over 22 vertices has 20 triangles";
        // Triangle k of the fan is (vertex 0, vertex k + 1, vertex k + 2); the projection lands
        // a few thousandths of a pixel off.
        constexpr float kTolerance = 0.01f;
        for (int k = 0; k < 20; ++k) {
            const int expected[3] = {0, k + 1, k + 2};
            for (int v = 0; v < 3; ++v) {
                EXPECT_NEAR(triangles[k].x[v], vertexX[expected[v]], kTolerance)
                    << "triangle " << k << " vertex " << v;
                EXPECT_NEAR(triangles[k].y[v], vertexY[expected[v]], kTolerance)
                    << "triangle " << k << " vertex " << v;
            }
        }
    }
}
