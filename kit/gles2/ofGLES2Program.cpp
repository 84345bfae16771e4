/*
 * Builds the shader program and feeds its two uniforms; setUp must come first, as it looks up
 * their locations and leaves the program in use, which is where both setters write.
 */
#include "ofGLES2Program.h"

namespace {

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

}  // namespace

void ofGLES2Program::setUp() {
    program_ = glCreateProgram();
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, kFragmentShader);
    // Takes effect only at the next link, so it has to precede glLinkProgram.
    glBindAttribLocation(program_, kPositionAttribute, "position");
    glLinkProgram(program_);
    glUseProgram(program_);
    transformUniform_ = glGetUniformLocation(program_, "transform");
    colorUniform_ = glGetUniformLocation(program_, "color");
}

void ofGLES2Program::setColor(const float (&rgb)[3]) { glUniform3fv(colorUniform_, 1, rgb); }

void ofGLES2Program::setTransform(const ofMatrix4& matrix) {
    float values[16];
    for (int i = 0; i < 16; ++i) values[i] = static_cast<float>(matrix[i]);
    // GLES 2 accepts only GL_FALSE here, so the matrix must already be column-major, with the
    // translation in elements 12 to 14.
    glUniformMatrix4fv(transformUniform_, 1, GL_FALSE, values);
}

void ofGLES2Program::attach(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
    // Only marks the shader for deletion: GL keeps it while it is attached to the program.
    glDeleteShader(shader);
}
