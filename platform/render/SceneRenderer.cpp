#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/TextureUpload.h"
#include "platform/render/ViewFrustum.h"

SceneRenderer::SceneRenderer() { glGenBuffers(1, &instanceBuffer_); }

SceneRenderer::~SceneRenderer() {
    for (const auto& [texture, name] : textures_) glDeleteTextures(1, &name);
    glDeleteBuffers(1, &instanceBuffer_);
}

void SceneRenderer::draw(const DrawList& list, glm::ivec2 size) {
    stats_ = {};
    view_ = SceneView::of(list.camera,
                          static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1)));
    light_ = SceneLight::of(list);
    primed_ = 0;
    shapes_.fill(list, ViewFrustum(view_.viewProjection()),
                 quality_.shadows ? std::optional(flattenOntoGround()) : std::nullopt, quality_);
    placeFigures(list);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shapes_.instances.size() * sizeof(ShapeInstance)),
                 shapes_.instances.data(), GL_STREAM_DRAW);
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    const glm::vec3 horizon = light_.skyColours(view_).horizon;
    glClearColor(horizon.r, horizon.g, horizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    drawLit(list);
    if (quality_.shadows) drawShadows(list);
    if (drawsSky(quality_, view_)) {
        sky_.prepare(view_, light_);
        if (sky_.draw()) {
            ++stats_.drawCalls;
            stats_.triangles += sky_.triangles();
        }
    }
    // Meshes no figure draws any more are let go.
    std::erase_if(meshes_, [](const auto& entry) { return entry.first.expired(); });
}

const SceneProgram& SceneRenderer::use(unsigned variant) {
    std::unique_ptr<SceneProgram>& made = programs_[variant];
    if (!made) made = std::make_unique<SceneProgram>(variant);
    if (!(primed_ & (1u << variant))) {
        primed_ |= 1u << variant;
        light_.setUniforms(*made, view_);
    }
    made->use();
    return *made;
}

void SceneRenderer::placeFigures(const DrawList& list) {
    palettes_.resize(list.figures.size());
    for (std::size_t f = 0; f < list.figures.size(); ++f) {
        const DrawFigure& figure = list.figures[f];
        for (std::size_t bone = 0; bone < kBoneCount; ++bone)
            palettes_[f][bone] = figure.world * figure.bones[bone];
    }
}

void SceneRenderer::drawRuns(const std::vector<ShapeRun>& runs, unsigned pass) {
    const bool lit = !(pass & SceneProgram::kShadow);
    unsigned current = SceneProgram::kVariants;
    for (const ShapeRun& run : runs) {
        const GLuint texture = lit && run.texture ? textureFor(*run.texture) : 0;
        const unsigned variant = SceneProgram::variantFor(pass, run.emissive, texture != 0);
        if (variant != current) {
            current = variant;
            use(variant);
        }
        if (texture) glBindTexture(GL_TEXTURE_2D, texture);
        const GlMesh& mesh = unitMeshes_[run.mesh];
        mesh.drawInstances(instanceBuffer_, run.first, static_cast<GLsizei>(run.count));
        ++stats_.drawCalls;
        stats_.triangles += mesh.triangles() * static_cast<int>(run.count);
    }
}

void SceneRenderer::drawFigures(const DrawList& list, unsigned pass) {
    if (list.figures.empty()) return;
    const SceneProgram::Uniforms& at = use(pass | SceneProgram::kFigures).at();
    const bool lit = !(pass & SceneProgram::kShadow);
    const FigureDetail wanted = lit ? quality_.figures : quality_.figureShadows;
    for (std::size_t f = 0; f < list.figures.size(); ++f) {
        const DrawFigure& figure = list.figures[f];
        glUniformMatrix4fv(at.bones, static_cast<GLsizei>(kBoneCount), GL_FALSE,
                           glm::value_ptr(palettes_[f].front()));
        if (lit) {
            glUniform4fv(at.paints, static_cast<GLsizei>(kPaintCount),
                         glm::value_ptr(figure.paints.front()));
        }
        const GlSkinnedMesh& mesh = meshFor(figure.mesh);
        const FigureDetail detail = seenDetail(wanted, figure.small);
        mesh.draw(detail);
        stats_.triangles += mesh.triangles(detail);
        ++stats_.drawCalls;
    }
}

void SceneRenderer::drawLit(const DrawList& list) {
    // Each pass sets the depth test it needs: the sky and the camera canvases change it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // The game's space is left-handed, which mirrors every triangle's winding.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    const unsigned pass = light_.places.empty() ? 0u : SceneProgram::kPointLights;
    drawRuns(shapes_.runs, pass);
    // A software renderer rasterizes nothing of a frame until it is flushed: flushed here, its
    // threads shade the shapes while this one skins the figures and lays out the rest.
    glFlush();
    drawFigures(list, pass);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

void SceneRenderer::drawShadows(const DrawList& list) {
    // Over the ground already drawn, hidden where something stands in front of it; each pixel
    // is darkened by the first shadow to reach it only.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    // Seen from above, the flattened triangles of a closed shape that faced the sun cover all
    // of its shadow, and those that faced away the same ground again: only the first are drawn.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    drawRuns(shapes_.shadowRuns, SceneProgram::kShadow);
    drawFigures(list, SceneProgram::kShadow);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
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
