/*
 * Builds a shader from the bits of its variant: kFigures chooses the vertex source, while the
 * other bits become defines seen by both stages.
 */
#include "platform/render/SceneProgram.h"

#include <string>

#include "platform/render/SceneShaders.h"

namespace {

std::string definesOf(unsigned variant) {
    std::string defines;
    const auto define = [&](unsigned bit, const char* name) {
        // Variant 10 is 2 + 8, so it defines TEXTURED and POINT_LIGHTS.
        if (variant & bit) defines += std::string("#define ") + name + "\n";
    };
    define(SceneProgram::kTextured, "TEXTURED");
    define(SceneProgram::kGlowing, "GLOWING");
    define(SceneProgram::kPointLights, "POINT_LIGHTS");
    define(SceneProgram::kShadow, "SHADOW");
    return defines;
}

std::string vertexSourceOf(unsigned variant) {
    return std::string(scene_shaders::kPlaceVertex) +
           std::string(variant & SceneProgram::kFigures ? scene_shaders::kSkinnedVertex
                                                        : scene_shaders::kShapeVertex);
}

}  // namespace

SceneProgram::SceneProgram(unsigned variant)
    : program_(vertexSourceOf(variant), scene_shaders::kLitFragment, definesOf(variant)) {
    const auto u = [this](const char* name) { return program_.uniform(name); };
    // Filled by position, so this order must match the fields of Uniforms: all are GLint, and a
    // swapped pair would still compile. Arrays are looked up by their first element, where the
    // upload of a whole array starts.
    at_ = {u("uViewProjection"),  u("uFlatten"),      u("uBones[0]"),
           u("uPaints[0]"),       u("uSunDirection"), u("uSunColour"),
           u("uSkyLight"),        u("uGroundLight"),  u("uHaze"),
           u("uHazeRange"),       u("uLightCount"),   u("uLightPlaces[0]"),
           u("uLightColours[0]"), u("uTexture"),      u("uShade")};
}
