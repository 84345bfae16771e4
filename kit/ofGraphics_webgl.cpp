// Drawing through WebGL, the browser's GL, called directly rather than through a fixed-function
// emulation. Unlike a desktop driver, WebGL makes every draw call cost (each is checked and
// handed to another process), so drawing is gathered and goes out one call per run of the
// same colour and kind: the filled circles as triangles, the text as single-pixel points. A
// run ends when the colour, the kind or the projection changes, and with the frame.
#include <GLES2/gl2.h>

#include <cmath>
#include <vector>

#include "ofBitmapText.h"
#include "ofGraphics.h"
#include "ofKitState.h"

namespace {

constexpr int kDiscsPerBatch = 2048;  // keeps the batch's vertex indices within 16 bits
constexpr int kVerticesPerDisc = OF_CIRCLE_RESOLUTION;
constexpr int kIndicesPerDisc = 3 * (OF_CIRCLE_RESOLUTION - 2);  // the fan as triangles
static_assert(kDiscsPerBatch * kVerticesPerDisc <= 65536);

constexpr const char* kVertexShader = R"(
attribute vec2 position;
uniform mat4 transform;
void main() {
    gl_Position = transform * vec4(position, 0.0, 1.0);
    gl_PointSize = 1.0;
}
)";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform vec3 color;
void main() { gl_FragColor = vec4(color, 1.0); }
)";

using Matrix = double[16];  // column-major, as GL takes it

void multiply(Matrix& result, const Matrix& left, const Matrix& right) {
    Matrix product;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += left[k * 4 + row] * right[column * 4 + k];
            product[column * 4 + row] = sum;
        }
    }
    for (int i = 0; i < 16; ++i) result[i] = product[i];
}

void setIdentity(Matrix& matrix) {
    for (int i = 0; i < 16; ++i) matrix[i] = (i % 5 == 0) ? 1 : 0;
}

// The screen set-up's matrices, built as GLU and the fixed-function pipeline build them:
// perspective, look-at, the flip of y and the shift by the height.
void buildScreenTransform(int width, int height, Matrix& transform) {
    const ofScreenView view = ofGetScreenView(width, height);
    const double aspect = static_cast<float>(width) / static_cast<float>(height);
    const double halfAngle = ofScreenFieldOfViewDegrees / 2 * M_PI / 180;
    const double cotangent = std::cos(halfAngle) / std::sin(halfAngle);
    const double depth = static_cast<double>(view.farPlane) - view.nearPlane;
    Matrix projection = {};
    projection[0] = cotangent / aspect;
    projection[5] = cotangent;
    projection[10] = -(static_cast<double>(view.farPlane) + view.nearPlane) / depth;
    projection[11] = -1;
    projection[14] = -2.0 * view.nearPlane * view.farPlane / depth;

    // Looking straight down −z with y up: the look-at's rotation is the identity, leaving the
    // move of the eye to the origin.
    Matrix modelView;
    setIdentity(modelView);
    modelView[12] = -view.halfWidth;
    modelView[13] = -view.halfHeight;
    modelView[14] = -view.eyeDistance;
    Matrix flipAndShift;
    setIdentity(flipAndShift);
    flipAndShift[5] = -1;
    flipAndShift[13] = height;  // scale by (1, −1, 1), then translate by (0, −height, 0)

    multiply(transform, projection, modelView);
    multiply(transform, transform, flipAndShift);
}

class WebGLDrawing {
public:
    void setUp() {
        program = glCreateProgram();
        attach(GL_VERTEX_SHADER, kVertexShader);
        attach(GL_FRAGMENT_SHADER, kFragmentShader);
        glBindAttribLocation(program, kPositionAttribute, "position");
        glLinkProgram(program);
        glUseProgram(program);
        transformUniform = glGetUniformLocation(program, "transform");
        colorUniform = glGetUniformLocation(program, "color");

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
        glEnableVertexAttribArray(kPositionAttribute);
        glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        discVertices.reserve(kDiscsPerBatch * kVerticesPerDisc * 2);
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        setColor(1, 1, 1);
        setIdentity(sceneTransform);
        isSceneTransformLoaded = false;
    }

    void setColor(float red, float green, float blue) {
        if (red == color[0] && green == color[1] && blue == color[2]) return;
        flush();
        color[0] = red;
        color[1] = green;
        color[2] = blue;
        glUniform3fv(colorUniform, 1, color);
    }

    void addDisc(float x, float y, float radius) {
        flushText();
        if (discCount() == kDiscsPerBatch) flushDiscs();
        const ofUnitCircle& unit = ofGetUnitCircle();
        for (int k = 0; k < OF_CIRCLE_RESOLUTION; ++k) {
            discVertices.push_back(x + radius * unit.cosines[k]);
            discVertices.push_back(y + radius * unit.sines[k]);
        }
    }

    void drawOutline(float x, float y, float radius) {
        flush();
        const ofUnitCircle& unit = ofGetUnitCircle();
        float vertices[OF_CIRCLE_RESOLUTION * 2];
        for (int k = 0; k < OF_CIRCLE_RESOLUTION; ++k) {
            vertices[2 * k] = x + radius * unit.cosines[k];
            vertices[2 * k + 1] = y + radius * unit.sines[k];
        }
        useSceneTransform();
        glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
        glDrawArrays(GL_LINE_LOOP, 0, OF_CIRCLE_RESOLUTION);
    }

    void setScreen(int width, int height) {
        flush();
        buildScreenTransform(width, height, sceneTransform);
        isSceneTransformLoaded = false;
        isViewportKnown = false;
    }

    // A new frame: the viewport may have changed since the last. Text waiting to be drawn
    // always belongs to the viewport asked for, since both this and setScreen flush first.
    void clear() {
        flush();
        isViewportKnown = false;
    }

    // Each inked pixel of the text as a one-pixel point on its centre, under a projection that
    // maps window pixels one to one, so every glyph lands on exactly the pixels it inks.
    void addText(const std::string& text, float x, float y) {
        flushDiscs();
        // Asked once a frame: each query is a call into the browser.
        if (!isViewportKnown) {
            glGetIntegerv(GL_VIEWPORT, viewport);
            isViewportKnown = true;
        }
        ofLayOutBitmapString(text, x, y, viewport[2], viewport[3],
                             [&](const ofBitmapGlyph& glyph, int column, int row) {
                                 for (int k = 0; k < OF_BITMAP_GLYPH_HEIGHT; ++k) {
                                     for (int bit = 0; bit < 8; ++bit) {
                                         if (!((glyph.rows[k] >> (7 - bit)) & 1)) continue;
                                         textPoints.push_back(column + bit + 0.5f);
                                         textPoints.push_back(row + k + 0.5f);
                                     }
                                 }
                             });
    }

    void flush() {
        flushDiscs();
        flushText();
    }

private:
    static constexpr GLuint kPositionAttribute = 0;

    void flushText() {
        if (textPoints.empty()) return;
        Matrix pixels;
        setIdentity(pixels);
        pixels[0] = 2.0 / viewport[2];
        pixels[5] = 2.0 / viewport[3];
        pixels[12] = -1;
        pixels[13] = -1;
        loadTransform(pixels);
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

    void attach(GLenum type, const char* source) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }

    // The scene's projection goes back only when something is drawn in it again.
    void useSceneTransform() {
        if (isSceneTransformLoaded) return;
        loadTransform(sceneTransform);
        isSceneTransformLoaded = true;
    }

    void loadTransform(const Matrix& matrix) {
        float values[16];
        for (int i = 0; i < 16; ++i) values[i] = static_cast<float>(matrix[i]);
        glUniformMatrix4fv(transformUniform, 1, GL_FALSE, values);
    }

    GLuint program = 0;
    GLint transformUniform = -1;
    GLint colorUniform = -1;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    float color[3] = {-1, -1, -1};
    Matrix sceneTransform;
    bool isSceneTransformLoaded = false;
    GLint viewport[4] = {};
    bool isViewportKnown = false;
    std::vector<float> discVertices;
    std::vector<float> textPoints;  // window pixels of the viewport
};

WebGLDrawing& drawing() {
    static WebGLDrawing instance;
    return instance;
}

}  // namespace

void ofSetHexColor(int hexColor) {
    drawing().setColor(ofHexColorChannel(hexColor, 16), ofHexColorChannel(hexColor, 8),
                       ofHexColorChannel(hexColor, 0));
}

void ofCircle(float x, float y, float radius) {
    if (ofKit().style.isFilled) {
        drawing().addDisc(x, y, radius);
    } else {
        drawing().drawOutline(x, y, radius);
    }
}

void ofSetupGraphicDefaults() {
    ofKit().style = ofStyle{};
    drawing().setUp();
}

void ofClearToBackground() {
    drawing().clear();
    const float* background = ofKit().style.background;
    glClearColor(background[0], background[1], background[2], background[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ofSetupScreen(int width, int height) { drawing().setScreen(width, height); }

void ofDrawBitmapString(const std::string& text, float x, float y) {
    drawing().addText(text, x, y);
}

void ofFlushDrawing() { drawing().flush(); }
