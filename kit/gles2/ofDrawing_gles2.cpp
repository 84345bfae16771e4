// Drawing through GLES 2, as WebGL gives it in a browser, called directly rather than through a
// fixed-function emulation. Unlike a desktop driver, WebGL makes every draw call cost (each is
// checked and handed to another process), so drawing is gathered and goes out one call per run of
// the same colour and kind: the filled circles as triangles, the text as single-pixel points. A run
// ends when the colour, the kind or the projection changes, and with the frame.
#include <GLES2/gl2.h>

#include <vector>

#include "ofGLES2Drawing.h"
#include "ofGLES2Program.h"
#include "ofScreenTransforms.h"

namespace {

constexpr int kDiscsPerBatch = 2048;  // keeps the batch's vertex indices within 16 bits
constexpr int kVerticesPerDisc = OF_CIRCLE_RESOLUTION;
constexpr int kIndicesPerDisc = 3 * (OF_CIRCLE_RESOLUTION - 2);  // the fan as triangles
static_assert(kDiscsPerBatch * kVerticesPerDisc <= 65536);

class GLES2Drawing : public ofDrawing {
public:
    void setUp() override {
        program.setUp();
        std::vector<GLushort> indices;
        indices.reserve(kDiscsPerBatch * kIndicesPerDisc);
        for (int disc = 0; disc < kDiscsPerBatch; ++disc) {
            const int first = disc * kVerticesPerDisc;
            for (int k = 1; k + 1 < kVerticesPerDisc; ++k) {
                indices.insert(indices.end(),
                               {static_cast<GLushort>(first), static_cast<GLushort>(first + k),
                                static_cast<GLushort>(first + k + 1)});
            }
        }
        glGenBuffers(1, &indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(),
                     GL_STATIC_DRAW);
        glGenBuffers(1, &vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glEnableVertexAttribArray(ofGLES2Program::kPositionAttribute);
        glVertexAttribPointer(ofGLES2Program::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0,
                              nullptr);
        discVertices.reserve(kDiscsPerBatch * kVerticesPerDisc * 2);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        setColor(1, 1, 1);
        isSceneTransformLoaded = false;
    }

    void setColor(float red, float green, float blue) override {
        if (red == color[0] && green == color[1] && blue == color[2]) return;
        flush();
        color[0] = red;
        color[1] = green;
        color[2] = blue;
        program.setColor(color);
    }

    void addDisc(float x, float y, float radius) override {
        flushText();
        if (discCount() == kDiscsPerBatch) flushDiscs();
        float vertices[2 * OF_CIRCLE_RESOLUTION];
        ofCircleVertices(x, y, radius, vertices);
        discVertices.insert(discVertices.end(), std::begin(vertices), std::end(vertices));
    }

    void drawOutline(float x, float y, float radius) override {
        flush();
        float vertices[2 * OF_CIRCLE_RESOLUTION];
        ofCircleVertices(x, y, radius, vertices);
        useSceneTransform();
        glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
        glDrawArrays(GL_LINE_LOOP, 0, OF_CIRCLE_RESOLUTION);
    }

    void setScreen(int width, int height) override {
        flush();
        ofScreenTransform(width, height, sceneTransform);
        isSceneTransformLoaded = false;
    }

    // A new viewport. Text waiting to be drawn belongs to the old one.
    void setViewport(int width, int height) override {
        flush();
        viewportWidth = width;
        viewportHeight = height;
        glViewport(0, 0, width, height);
    }

    // Each inked pixel of the text as a one-pixel point on its centre, under a projection that
    // maps window pixels one to one, so every glyph lands on exactly the pixels it inks.
    void addGlyphs(const std::vector<ofPlacedGlyph>& glyphs) override {
        flushDiscs();
        for (const ofPlacedGlyph& placed : glyphs) {
            ofForEachInkedPixel(placed, [&](int column, int row) {
                textPoints.push_back(column + 0.5f);
                textPoints.push_back(row + 0.5f);
            });
        }
    }

    void clear(const float (&background)[4]) override {
        flush();
        glClearColor(background[0], background[1], background[2], background[3]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void flush() override {
        flushDiscs();
        flushText();
    }

private:
    void flushText() {
        if (textPoints.empty()) return;
        ofMatrix4 pixels;
        ofPixelTransform(viewportWidth, viewportHeight, pixels);
        program.setTransform(pixels);
        isSceneTransformLoaded = false;
        glBufferData(GL_ARRAY_BUFFER, textPoints.size() * sizeof(float), textPoints.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(textPoints.size() / 2));
        textPoints.clear();
    }

    void flushDiscs() {
        if (discVertices.empty()) return;
        useSceneTransform();
        glBufferData(GL_ARRAY_BUFFER, discVertices.size() * sizeof(float), discVertices.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, discCount() * kIndicesPerDisc, GL_UNSIGNED_SHORT, nullptr);
        discVertices.clear();
    }

    int discCount() const { return static_cast<int>(discVertices.size()) / (2 * kVerticesPerDisc); }

    // The scene's projection goes back only when something is drawn in it again.
    void useSceneTransform() {
        if (isSceneTransformLoaded) return;
        program.setTransform(sceneTransform);
        isSceneTransformLoaded = true;
    }

    ofGLES2Program program;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    float color[3] = {-1, -1, -1};
    ofMatrix4 sceneTransform = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool isSceneTransformLoaded = false;
    int viewportWidth = 0;
    int viewportHeight = 0;
    std::vector<float> discVertices;
    std::vector<float> textPoints;  // window pixels of the viewport
};

}  // namespace

ofDrawing& ofGLES2Drawing() {
    static GLES2Drawing instance;
    return instance;
}
