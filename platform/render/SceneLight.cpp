#include "platform/render/SceneLight.h"

#include <algorithm>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "core/ui/Colour.h"

namespace {

constexpr std::size_t kMaxPointLights = 4;
// A light reaching this far lights the whole level: it is the sun, not a lamp.
constexpr float kSunRange = 50.0f;
// Where shadows are drawn: just above the ground's top, far enough for the depth test to tell
// them from it across the level.
constexpr float kShadowHeight = 0.02f;

// Behind a screen that has no camera: an evening sky, dark enough for white text.
const glm::vec3 kBackdropTop{0.05f, 0.08f, 0.22f};
const glm::vec3 kBackdropBottom{0.2f, 0.3f, 0.55f};
const glm::vec3 kGroundLight{0.25f, 0.22f, 0.2f};

// What the lit shader's haze term needs: the clear distance squared, one over the span of
// squares to full haze, the most haze.
glm::vec3 hazeRange(const SkyLook& sky) {
    const float start = sky.hazeStart * sky.hazeStart;
    const float span = std::max(sky.hazeFull * sky.hazeFull - start, 1.0f);
    return {start, 1.0f / span, sky.hazeMost};
}

void setMatrix(GLint location, const glm::mat4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}

}  // namespace

glm::vec3 sunDirection() {
    static const glm::vec3 direction = glm::normalize(glm::vec3(-0.45f, 1.0f, -0.35f));
    return direction;
}

glm::mat4 flattenOntoGround() {
    const glm::vec3 sun = sunDirection();
    const glm::vec2 slope = glm::vec2(sun.x, sun.z) / sun.y;
    glm::mat4 flatten(1.0f);
    flatten[1] = glm::vec4(-slope.x, 0.0f, -slope.y, 0.0f);
    flatten[3] = glm::vec4(slope.x * kShadowHeight, kShadowHeight, slope.y * kShadowHeight, 1.0f);
    return flatten;
}

SceneLight SceneLight::of(const DrawList& list) {
    SceneLight light;
    bool sunFound = false;
    for (const DrawLight& lamp : list.lights) {
        if (lamp.range >= kSunRange) {
            light.sun += lamp.colour * 0.85f;
            sunFound = true;
        } else if (light.places.size() < kMaxPointLights && lamp.colour != glm::vec3(0.0f)) {
            light.places.emplace_back(lamp.position, lamp.range);
            light.colours.push_back(lamp.colour);
        }
    }
    // A scene with no sun of its own still gets daylight.
    if (!sunFound) light.sun = glm::vec3(0.85f);
    light.air = list.sky.value_or(SkyLook{});
    return light;
}

void SceneLight::setUniforms(const SceneProgram& program, const SceneView& view) const {
    const SceneProgram::Uniforms& at = program.at();
    const glm::vec3 towardsSun = sunDirection();
    program.use();
    setMatrix(at.viewProjection, view.viewProjection());
    setMatrix(at.flatten, flattenOntoGround());
    glUniform3fv(at.sunDirection, 1, glm::value_ptr(towardsSun));
    glUniform3fv(at.sunColour, 1, glm::value_ptr(sun));
    const glm::vec3 skyLight = glm::vec3(toVec4(air.skyLight));
    glUniform3fv(at.skyLight, 1, glm::value_ptr(skyLight));
    glUniform3fv(at.groundLight, 1, glm::value_ptr(kGroundLight));
    glUniform3fv(at.haze, 1, glm::value_ptr(glm::vec3(toVec4(air.haze))));
    glUniform3fv(at.hazeRange, 1, glm::value_ptr(hazeRange(air)));
    const auto count = static_cast<GLsizei>(places.size());
    glUniform1i(at.lightCount, count);
    if (count > 0) {
        glUniform4fv(at.lightPlaces, count, glm::value_ptr(places.front()));
        glUniform3fv(at.lightColours, count, glm::value_ptr(colours.front()));
    }
    glUniform1i(at.texture, 0);
    // What is left of the ground's light without the sun's share.
    const glm::vec3 shade = skyLight / (skyLight + sun * towardsSun.y);
    glUniform3fv(at.shade, 1, glm::value_ptr(shade));
}

SceneLight::SkyColours SceneLight::skyColours(const SceneView& view) const {
    if (!view.fromCamera) return {kBackdropTop, kBackdropBottom};
    return {glm::vec3(toVec4(air.zenith)), glm::vec3(toVec4(air.horizon))};
}
