// Drawing through OpenGL 1.x. Each call goes to GL at once: a desktop driver makes a draw call
// cheap, and nothing is gathered.
#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "ofOpenGLDrawing.h"
#include "ofScreenTransforms.h"

namespace {

// Puts the raster position on the bottom-left pixel of a height-pixel-high viewport. The pen is
// not placed through the perspective set-up: that route lands a hair off the pixel (9.99994
// for 10), glBitmap floors it, and whether the text then shifts a pixel depends on the window
// size and on how the compiler folded tan(). Nor through glWindowPos, which OpenGL 1.1
// (Windows' own, without a vendor driver) lacks. With OpenGL 1.0 alone: the raster position
// goes to the centre of the bottom-left pixel under a pixel-exact projection, where a rounding
// error cannot cross a pixel edge; from there glyphs move it by whole pixels (glBitmap places
// a bitmap at the floor of the raster position, and moves it by its advance exactly).
void placeRasterAtBottomLeft(int width, int height) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    constexpr float kPixelCentre = 0.5f;
    glRasterPos2f(kPixelCentre, kPixelCentre);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

class OpenGLDrawing : public ofDrawing {
public:
    void setUp() override {
        glEnableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisable(GL_LINE_SMOOTH);
        glDisable(GL_BLEND);
        glColor4f(1, 1, 1, 1);
    }

    void setColor(float red, float green, float blue) override {
        glColor4f(red, green, blue, 1.0f);
    }

    void addDisc(float x, float y, float radius) override {
        drawCircle(x, y, radius, GL_TRIANGLE_FAN);
    }

    void drawOutline(float x, float y, float radius) override {
        drawCircle(x, y, radius, GL_LINE_LOOP);
    }

    void setViewport(int width, int height) override {
        viewportWidth = width;
        viewportHeight = height;
        glViewport(0, 0, width, height);
    }

    void setScreen(int width, int height) override {
        const ofScreenView view = ofGetScreenView(width, height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(ofScreenFieldOfViewDegrees,
                       static_cast<float>(width) / static_cast<float>(height), view.nearPlane,
                       view.farPlane);

        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(view.halfWidth, view.halfHeight, view.eyeDistance, view.halfWidth,
                  view.halfHeight, 0, 0, 1, 0);
        glScalef(1, -1, 1);
        glTranslatef(0, static_cast<float>(-height), 0);
    }

    void clear(const float (&background)[4]) override {
        glClearColor(background[0], background[1], background[2], background[3]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void addGlyphs(const std::vector<ofPlacedGlyph>& glyphs) override {
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glPixelStorei(GL_UNPACK_SWAP_BYTES, 0);
        glPixelStorei(GL_UNPACK_LSB_FIRST, 0);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

        placeRasterAtBottomLeft(viewportWidth, viewportHeight);
        int rasterColumn = 0;
        int rasterRow = 0;
        for (const ofPlacedGlyph& placed : glyphs) {
            // Only a new line's first glyph moves the pen: the others follow the advance.
            if (placed.column != rasterColumn || placed.row != rasterRow) {
                glBitmap(0, 0, 0, 0, static_cast<float>(placed.column - rasterColumn),
                         static_cast<float>(placed.row - rasterRow), nullptr);
            }
            const ofBitmapGlyph& glyph = *placed.glyph;
            const int block = placed.block;
            const float advance = static_cast<float>(glyph.width * block);
            if (block == 1) {
                glBitmap(glyph.width, OF_BITMAP_GLYPH_HEIGHT, 0, 0, advance, 0, glyph.rows);
            } else {
                glBitmap(glyph.width * block, OF_BITMAP_GLYPH_HEIGHT * block, 0, 0, advance, 0,
                         blockRows(glyph, block));
            }
            rasterColumn = placed.column + glyph.width * block;
            rasterRow = placed.row;
        }
        glPopClientAttrib();
    }

    void flush() override {}

private:
    static void drawCircle(float x, float y, float radius, GLenum mode) {
        float vertices[OF_CIRCLE_RESOLUTION * 2];
        ofCircleVertices(x, y, radius, vertices);
        glVertexPointer(2, GL_FLOAT, 0, vertices);
        glDrawArrays(mode, 0, OF_CIRCLE_RESOLUTION);
    }

    // The glyph's bitmap enlarged to `block`: built once per glyph for the scale at hand, since
    // the text is drawn every frame and the scale rarely changes.
    const GLubyte* blockRows(const ofBitmapGlyph& glyph, int block) {
        if (block != enlargedBlock) {
            for (auto& rows : enlarged) rows.clear();
            enlargedBlock = block;
        }
        std::vector<unsigned char>& rows = enlarged[&glyph - ofBitmapFont];
        if (rows.empty()) rows = ofBlockGlyphRows(glyph, block);
        return rows.data();
    }

    int viewportWidth = 0;
    int viewportHeight = 0;
    int enlargedBlock = 0;
    std::vector<unsigned char> enlarged[256];
};

}  // namespace

ofDrawing& ofOpenGLDrawing() {
    static OpenGLDrawing instance;
    return instance;
}
