#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/SceneShaders.h"
#include "platform/render/TextureUpload.h"

namespace {

void setMatrix(GLint location, const glm::mat4& matrix) {
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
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
    light_ = SceneLight::of(list);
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
    const ProgramPair& programs = light_.places.empty() ? lit_ : litWithLights_;
    light_.setUniforms(programs.shapes, view);
    drawRuns(programs.shapes, shapes_.runs);
    if (!list.figures.empty()) {
        light_.setUniforms(programs.figures, view);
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
    light_.setUniforms(shadow_.shapes, view);
    drawRuns(shadow_.shapes, shapes_.shadowRuns);
    if (!list.figures.empty()) {
        light_.setUniforms(shadow_.figures, view);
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
    const glm::vec3 towardsSun = sunDirection();
    glUniform3fv(skySunDirection_, 1, glm::value_ptr(towardsSun));
    const SceneLight::SkyColours sky = light_.skyColours(view);
    glUniform3fv(skyZenith_, 1, glm::value_ptr(sky.zenith));
    glUniform3fv(skyHorizon_, 1, glm::value_ptr(sky.horizon));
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
    const GLuint name = uploadTexture(wanted);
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
