#pragma once

#include <GLES2/gl2.h>

#include "ofScreenTransforms.h"

// The one shader program every WebGL drawing goes through: 2-D positions under a transform,
// one flat colour, points one pixel big.
class ofGLES2Program {
public:
    static constexpr GLuint kPositionAttribute = 0;

    // Compiles, links and uses the program; needs the current WebGL context.
    void setUp();
    void setColor(const float (&rgb)[3]);
    void setTransform(const ofMatrix4& matrix);

private:
    void attach(GLenum type, const char* source);

    GLuint program_ = 0;
    GLint transformUniform_ = -1;
    GLint colorUniform_ = -1;
};
