#pragma once

// One linked shader program. Sources are written in the part of GLSL that desktop GL 3.3 core
// and GLES 3.0 share; the right version line is put in front of them here, then `defines`
// ("#define NAME" lines) to pick a variant.

#include <epoxy/gl.h>

#include <string>
#include <string_view>

class GlProgram {
public:
    // A shader that does not compile or link stops the game with the driver's message: the
    // sources are ours, so that is a programmer's mistake.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
              std::string_view defines = {});
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void use() const { glUseProgram(program_); }
    // -1 for a uniform the program does not use, which GL ignores when set.
    [[nodiscard]] GLint uniform(const char* name) const {
        return glGetUniformLocation(program_, name);
    }

private:
    GLuint program_ = 0;
};
