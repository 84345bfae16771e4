// Drawing through OpenGL 1.x, as the desktop window layers give it.
#include <GL/gl.h>
#include <GL/glu.h>

#include "ofBitmapText.h"
#include "ofGraphics.h"
#include "ofKitState.h"

void ofSetHexColor(int hexColor) {
    glColor4f(ofHexColorChannel(hexColor, 16), ofHexColorChannel(hexColor, 8),
              ofHexColorChannel(hexColor, 0), 1.0f);
}

void ofCircle(float x, float y, float radius) {
    float vertices[OF_CIRCLE_RESOLUTION * 2];
    ofCircleVertices(x, y, radius, vertices);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glDrawArrays(ofKit().style.isFilled ? GL_TRIANGLE_FAN : GL_LINE_LOOP, 0, OF_CIRCLE_RESOLUTION);
}

void ofSetupGraphicDefaults() {
    ofKit().style = ofStyle{};
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
}

void ofSetViewport(int width, int height) {
    ofKitState& kit = ofKit();
    kit.viewportWidth = width;
    kit.viewportHeight = height;
    glViewport(0, 0, width, height);
}

void ofClearToBackground() {
    const float* background = ofKit().style.background;
    glClearColor(background[0], background[1], background[2], background[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ofSetupScreen(int width, int height) {
    const ofScreenView view = ofGetScreenView(width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(ofScreenFieldOfViewDegrees,
                   static_cast<float>(width) / static_cast<float>(height), view.nearPlane,
                   view.farPlane);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(view.halfWidth, view.halfHeight, view.eyeDistance, view.halfWidth, view.halfHeight, 0,
              0, 1, 0);
    glScalef(1, -1, 1);
    glTranslatef(0, static_cast<float>(-height), 0);
}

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

}  // namespace

void ofDrawBitmapString(const std::string& text, float x, float y) {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, 0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const ofKitState& kit = ofKit();
    bool isRasterPlaced = false;
    int rasterColumn = 0;
    int rasterRow = 0;
    ofLayOutBitmapString(text, x, y, kit.viewportWidth, kit.viewportHeight,
                         [&](const ofBitmapGlyph& glyph, int column, int row) {
                             if (!isRasterPlaced) {
                                 placeRasterAtBottomLeft(kit.viewportWidth, kit.viewportHeight);
                                 isRasterPlaced = true;
                             }
                             // Only a new line's first glyph moves the pen: the others follow the
                             // advance.
                             if (column != rasterColumn || row != rasterRow) {
                                 glBitmap(0, 0, 0, 0, static_cast<float>(column - rasterColumn),
                                          static_cast<float>(row - rasterRow), nullptr);
                             }
                             glBitmap(glyph.width, OF_BITMAP_GLYPH_HEIGHT, 0, 0, glyph.width, 0,
                                      glyph.rows);
                             rasterColumn = column + glyph.width;
                             rasterRow = row;
                         });
    glPopClientAttrib();
}

void ofFlushDrawing() {}
