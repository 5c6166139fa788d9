#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "core/TexturePixels.h"
#include "platform/render/SceneShaders.h"

namespace {

constexpr std::size_t kMaxPointLights = 4;
// A light reaching this far lights the whole level: it is the sun, not a lamp.
constexpr float kSunRange = 50.0f;
// Where shadows are drawn: just above the ground's top, far enough for the depth test to tell
// them from it across the level.
constexpr float kShadowHeight = 0.02f;

const glm::vec3 kSunDirection = glm::normalize(glm::vec3(-0.45f, 1.0f, -0.35f));
// Behind a screen that has no camera: an evening sky, dark enough for white text.
const glm::vec3 kBackdropTop{0.05f, 0.08f, 0.22f};
const glm::vec3 kBackdropBottom{0.2f, 0.3f, 0.55f};
const glm::vec3 kGroundLight{0.25f, 0.22f, 0.2f};

glm::vec3 toVec3(Colour colour) { return {colour.r, colour.g, colour.b}; }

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

// Moves every point along the sun's rays down (or up) to the plane y = kShadowHeight.
glm::mat4 flattenOntoGround() {
    const glm::vec2 slope = glm::vec2(kSunDirection.x, kSunDirection.z) / kSunDirection.y;
    glm::mat4 flatten(1.0f);
    flatten[1] = glm::vec4(-slope.x, 0.0f, -slope.y, 0.0f);
    flatten[3] = glm::vec4(slope.x * kShadowHeight, kShadowHeight, slope.y * kShadowHeight, 1.0f);
    return flatten;
}

}  // namespace

SceneRenderer::SceneRenderer()
    : lit_{{scene_shaders::kShapeVertex, ""}, {scene_shaders::kSkinnedVertex, ""}},
      litWithLights_{{scene_shaders::kShapeVertex, "#define POINT_LIGHTS\n"},
                     {scene_shaders::kSkinnedVertex, "#define POINT_LIGHTS\n"}},
      shadow_{{scene_shaders::kShapeVertex, "#define SHADOW\n"},
              {scene_shaders::kSkinnedVertex, "#define SHADOW\n"}},
      sky_(scene_shaders::kSkyVertex, scene_shaders::kSkyFragment),
      skyInverseViewProjection_(sky_.uniform("uInverseViewProjection")),
      skyCameraPosition_(sky_.uniform("uCameraPosition")),
      skySunDirection_(sky_.uniform("uSunDirection")),
      skyZenith_(sky_.uniform("uZenith")),
      skyHorizon_(sky_.uniform("uHorizon")),
      cube_(ShapeMesh::of(UnitMesh::Cube)),
      capsule_(ShapeMesh::of(UnitMesh::Capsule)),
      cylinder_(ShapeMesh::of(UnitMesh::Cylinder)),
      cone_(ShapeMesh::of(UnitMesh::Cone)),
      wedge_(ShapeMesh::of(UnitMesh::Wedge)) {
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &emptyVertexArray_);
}

SceneRenderer::~SceneRenderer() {
    for (const auto& [texture, name] : textures_) glDeleteTextures(1, &name);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

void SceneRenderer::draw(const DrawList& list, glm::ivec2 size) {
    stats_ = {};
    view_ = SceneView::of(list.camera,
                          static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)));
    gatherLights(list);
    air_ = list.sky.value_or(SkyLook{});
    shapes_.fill(list);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shapes_.instances.size() * sizeof(ShapeInstance)),
                 shapes_.instances.data(), GL_STREAM_DRAW);
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    drawLit(list, view_);
    if (settings_.shadows) drawShadows(list, view_);
    drawSky(view_);
    // Meshes no figure draws any more are let go.
    std::erase_if(meshes_, [](const auto& entry) { return entry.first.expired(); });
}

void SceneRenderer::gatherLights(const DrawList& list) {
    lights_.sun = glm::vec3(0.0f);
    lights_.places.clear();
    lights_.colours.clear();
    bool sunFound = false;
    for (const DrawLight& light : list.lights) {
        if (light.range >= kSunRange) {
            lights_.sun += light.colour * 0.85f;
            sunFound = true;
        } else if (lights_.places.size() < kMaxPointLights &&
                   light.colour != glm::vec3(0.0f)) {
            lights_.places.emplace_back(light.position, light.range);
            lights_.colours.push_back(light.colour);
        }
    }
    // A scene with no sun of its own still gets daylight.
    if (!sunFound) lights_.sun = glm::vec3(0.85f);
}

void SceneRenderer::setFrameUniforms(const SceneProgram& program, const SceneView& view) const {
    const SceneProgram::Uniforms& at = program.at();
    program.use();
    setMatrix(at.viewProjection, view.viewProjection());
    setMatrix(at.flatten, flattenOntoGround());
    glUniform3fv(at.sunDirection, 1, glm::value_ptr(kSunDirection));
    glUniform3fv(at.sunColour, 1, glm::value_ptr(lights_.sun));
    const glm::vec3 skyLight = toVec3(air_.skyLight);
    glUniform3fv(at.skyLight, 1, glm::value_ptr(skyLight));
    glUniform3fv(at.groundLight, 1, glm::value_ptr(kGroundLight));
    glUniform3fv(at.cameraPosition, 1, glm::value_ptr(view.position));
    glUniform3fv(at.haze, 1, glm::value_ptr(toVec3(air_.haze)));
    glUniform3fv(at.hazeRange, 1, glm::value_ptr(hazeRange(air_)));
    const auto count = static_cast<GLsizei>(lights_.places.size());
    glUniform1i(at.lightCount, count);
    if (count > 0) {
        glUniform4fv(at.lightPlaces, count, glm::value_ptr(lights_.places.front()));
        glUniform3fv(at.lightColours, count, glm::value_ptr(lights_.colours.front()));
    }
    glUniform1i(at.texture, 0);
    glUniform1f(at.textured, 0.0f);
    glUniform1f(at.emissive, 0.0f);
    // What is left of the ground's light without the sun's share.
    const glm::vec3 shade = skyLight / (skyLight + lights_.sun * kSunDirection.y);
    glUniform3fv(at.shade, 1, glm::value_ptr(shade));
}

void SceneRenderer::drawRuns(const SceneProgram& program, const std::vector<ShapeRun>& runs) {
    const SceneProgram::Uniforms& at = program.at();
    bool textured = false;
    bool emissive = false;
    for (const ShapeRun& run : runs) {
        const GLuint texture = run.texture ? textureFor(*run.texture) : 0;
        if ((texture != 0) != textured) {
            textured = texture != 0;
            glUniform1f(at.textured, textured ? 1.0f : 0.0f);
        }
        if (texture) glBindTexture(GL_TEXTURE_2D, texture);
        if (run.emissive != emissive) {
            emissive = run.emissive;
            glUniform1f(at.emissive, emissive ? 1.0f : 0.0f);
        }
        const GlMesh& mesh = meshOf(run.mesh);
        mesh.drawInstances(instanceBuffer_, run.first, static_cast<GLsizei>(run.count));
        ++stats_.drawCalls;
        stats_.triangles += mesh.triangles() * static_cast<int>(run.count);
    }
}

void SceneRenderer::drawFigures(const SceneProgram& program, const DrawList& list, bool paint) {
    const SceneProgram::Uniforms& at = program.at();
    for (const DrawFigure& figure : list.figures) {
        setMatrix(at.model, figure.world);
        glUniformMatrix4fv(at.bones, static_cast<GLsizei>(kBoneCount), GL_FALSE,
                           glm::value_ptr(figure.bones.front()));
        if (paint) {
            glUniform4fv(at.paints, static_cast<GLsizei>(kPaintCount),
                         glm::value_ptr(figure.paints.front()));
        }
        const GlSkinnedMesh& mesh = meshFor(figure.mesh);
        mesh.draw();
        ++stats_.drawCalls;
        stats_.triangles += mesh.triangles();
    }
}

void SceneRenderer::drawLit(const DrawList& list, const SceneView& view) {
    // Each pass sets the depth test it needs: the sky and the camera canvases change it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // The game's space is left-handed, which mirrors every triangle's winding.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    const ProgramPair& programs = lights_.places.empty() ? lit_ : litWithLights_;
    setFrameUniforms(programs.shapes, view);
    drawRuns(programs.shapes, shapes_.runs);
    if (!list.figures.empty()) {
        setFrameUniforms(programs.figures, view);
        drawFigures(programs.figures, list, true);
    }
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

void SceneRenderer::drawShadows(const DrawList& list, const SceneView& view) {
    // Over the ground already drawn, hidden where something stands in front of it; each pixel
    // is darkened by the first shadow to reach it only.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    // Flattening turns some triangles over: both sides must be drawn.
    glDisable(GL_CULL_FACE);
    setFrameUniforms(shadow_.shapes, view);
    drawRuns(shadow_.shapes, shapes_.shadowRuns);
    if (!list.figures.empty()) {
        setFrameUniforms(shadow_.figures, view);
        drawFigures(shadow_.figures, list, false);
    }
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

const GlMesh& SceneRenderer::meshOf(UnitMesh mesh) const {
    switch (mesh) {
        case UnitMesh::Cube: return cube_;
        case UnitMesh::Cylinder: return cylinder_;
        case UnitMesh::Cone: return cone_;
        case UnitMesh::Wedge: return wedge_;
        case UnitMesh::Capsule: break;
    }
    return capsule_;
}

void SceneRenderer::drawSky(const SceneView& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.use();
    setMatrix(skyInverseViewProjection_, glm::inverse(view.viewProjection()));
    glUniform3fv(skyCameraPosition_, 1, glm::value_ptr(view.position));
    glUniform3fv(skySunDirection_, 1, glm::value_ptr(kSunDirection));
    const glm::vec3 zenith = view.fromCamera ? toVec3(air_.zenith) : kBackdropTop;
    const glm::vec3 horizon = view.fromCamera ? toVec3(air_.horizon) : kBackdropBottom;
    glUniform3fv(skyZenith_, 1, glm::value_ptr(zenith));
    glUniform3fv(skyHorizon_, 1, glm::value_ptr(horizon));
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    ++stats_.triangles;
}

GLuint SceneRenderer::textureFor(const Texture& wanted) {
    if (wanted.size <= 0) return 0;
    for (const auto& [texture, name] : textures_) {
        if (texture == wanted) return name;
    }
    const std::vector<std::uint8_t> pixels = texturePixels(wanted);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, wanted.size, wanted.size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    textures_.emplace_back(wanted, name);
    return name;
}

const GlSkinnedMesh& SceneRenderer::meshFor(const std::shared_ptr<const SkinnedMesh>& mesh) {
    for (const auto& [uploaded, gl] : meshes_) {
        if (!uploaded.owner_before(mesh) && !mesh.owner_before(uploaded)) return *gl;
    }
    meshes_.emplace_back(mesh, std::make_unique<GlSkinnedMesh>(*mesh));
    return *meshes_.back().second;
}
