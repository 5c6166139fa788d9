/*
 * Turns two shader bodies into a linked program: each is given its version line and defines,
 * compiled and checked, then both are attached, linked and checked again. One check serves both
 * steps, as shader and program queries have the same signatures.
 */
#include "platform/render/GlProgram.h"

#include "core/Require.h"

namespace {

// GLSL ES gives fragment shaders no default float precision, so that branch declares one.
std::string versionLine() {
    return epoxy_is_desktop_gl() ? "#version 330 core\n"
                                 : "#version 300 es\nprecision highp float;\n";
}

// Stops the game with the driver's message when `object` failed its step (`what`).
void requireSuccess(GLuint object, GLenum status, PFNGLGETSHADERIVPROC getStatus,
                    PFNGLGETSHADERINFOLOGPROC getLog, const char* what) {
    GLint ok = 0;
    getStatus(object, status, &ok);
    // The log is read only on failure, cut to fit 1024 bytes with its ending zero.
    if (ok) return;
    char message[1024] = {};
    getLog(object, sizeof message, nullptr, message);
    require(false, std::string(what) + message);
}

GLuint compile(GLenum kind, std::string_view defines, std::string_view body) {
    // GLSL wants the version line before anything else, and the defines must precede the body that
    // tests them.
    const std::string source = versionLine() + std::string(defines) + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    requireSuccess(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog,
                   "shader does not compile: ");
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
                     std::string_view defines) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, defines, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, defines, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is only marked here; GL frees it when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    requireSuccess(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog,
                   "shaders do not link: ");
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }
