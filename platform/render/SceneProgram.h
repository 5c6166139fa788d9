#pragma once

// One variant of the scene's lit shader with the places of its uniforms, looked up once when it
// is made (-1 for those the variant does not use, which GL ignores when set).

#include <epoxy/gl.h>

#include <string_view>

#include "platform/render/GlProgram.h"

class SceneProgram {
public:
    struct Uniforms {
        GLint viewProjection, flatten, model, bones, paints;
        GLint sunDirection, sunColour, skyLight, groundLight, cameraPosition, haze, hazeRange;
        GLint lightCount, lightPlaces, lightColours;
        GLint texture, textured, emissive, shade;
    };

    // `vertexSource`: the shape or the skinned vertex shader; `defines` pick the variant.
    SceneProgram(std::string_view vertexSource, std::string_view defines);

    void use() const { program_.use(); }
    [[nodiscard]] const Uniforms& at() const { return at_; }

private:
    GlProgram program_;
    Uniforms at_;
};
