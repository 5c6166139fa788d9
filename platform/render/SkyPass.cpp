/*
 * Draws the sky as one triangle fan over the outline that skyOutline cuts from the screen. prepare
 * uploads the uniforms and keeps the corner count; draw relies on both, so it has to come after
 * prepare whenever the view or light changes.
 */
#include "platform/render/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <vector>

#include "platform/render/SceneShaders.h"
#include "platform/render/SkyOutline.h"

SkyPass::SkyPass()
    : program_(scene_shaders::kSkyVertex, scene_shaders::kSkyFragment),
      inverseViewProjection_(program_.uniform("uInverseViewProjection")),
      cameraPosition_(program_.uniform("uCameraPosition")),
      sunDirection_(program_.uniform("uSunDirection")),
      zenith_(program_.uniform("uZenith")),
      horizon_(program_.uniform("uHorizon")),
      outline_(program_.uniform("uOutline[0]")) {
    // The corners reach the shader as a uniform, not from a vertex buffer, but a core profile
    // still needs a vertex array bound to draw.
    glGenVertexArrays(1, &emptyVertexArray_);
}

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &emptyVertexArray_); }

void SkyPass::prepare(const SceneView& view, const SceneLight& light) {
    const std::vector<glm::vec2> outline = skyOutline(view);
    corners_ = static_cast<GLsizei>(outline.size());
    // corners_ is already 0 here, so draw returns false, and outline.front() below is never
    // reached without an element.
    if (outline.empty()) return;
    program_.use();
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(view.viewProjection())));
    glUniform3fv(cameraPosition_, 1, glm::value_ptr(view.position));
    glUniform3fv(sunDirection_, 1, glm::value_ptr(sunDirection()));
    const SceneLight::SkyColours sky = light.skyColours(view);
    glUniform3fv(zenith_, 1, glm::value_ptr(sky.zenith));
    glUniform3fv(horizon_, 1, glm::value_ptr(sky.horizon));
    glUniform2fv(outline_, corners_, glm::value_ptr(outline.front()));
}

bool SkyPass::draw() const {
    if (triangles() == 0) return false;
    glEnable(GL_DEPTH_TEST);
    // On the far plane the sky's depth equals the cleared depth, which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.use();
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLE_FAN, 0, corners_);
    return true;
}
