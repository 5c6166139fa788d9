#include "platform/render/SceneProgram.h"

#include "platform/render/SceneShaders.h"

SceneProgram::SceneProgram(std::string_view vertexSource, std::string_view defines)
    : program_(vertexSource, scene_shaders::kLitFragment, defines) {
    const auto u = [this](const char* name) { return program_.uniform(name); };
    at_ = {u("uViewProjection"), u("uFlatten"),      u("uModel"),       u("uBones[0]"),
           u("uPaints[0]"),      u("uSunDirection"), u("uSunColour"),   u("uSkyLight"),
           u("uGroundLight"),    u("uCameraPosition"), u("uHaze"),      u("uHazeRange"),
           u("uLightCount"),     u("uLightPlaces[0]"), u("uLightColours[0]"), u("uTexture"),
           u("uTextured"),       u("uEmissive"),     u("uShade")};
}
