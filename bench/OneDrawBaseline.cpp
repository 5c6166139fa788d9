/*
 * Draws a captured frame's triangles with a single indexed draw call, as a plain cost to set
 * beside the game's own render. The constructor does the heavy work once: it gathers shapes,
 * shadow casters and figures from the engine's draw list into one vertex and index list, while a
 * palette of matrices grows beside it. Every vertex names its matrices by palette index, so the
 * order of palette entries and the indexes written into vertices must agree. Later changes in the
 * engine are not picked up, as draw() uses only the uploaded buffers, the program and its
 * uniforms.
 */
#include "bench/OneDrawBaseline.h"

#include <cstddef>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>
#include <span>
#include <string>
#include <vector>

#include "bench/WorldVertices.h"
#include "core/Engine.h"
#include "core/GraphicsQuality.h"
#include "platform/render/SceneLight.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShadowIndices.h"
#include "platform/render/ShapeInstances.h"
#include "platform/render/ViewFrustum.h"

namespace {

// PALETTE is defined in front: the number of matrices.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aBones;
layout(location = 3) in float aWeight;
layout(location = 4) in vec4 aColour;
uniform mat4 uViewProjection;
uniform mat4 uPalette[PALETTE];
out vec3 vNormal;
flat out vec4 vColour;
void main() {
    mat4 skin = uPalette[int(aBones.x + 0.5)] * aWeight +
                uPalette[int(aBones.y + 0.5)] * (1.0 - aWeight);
    vNormal = mat3(skin) * aNormal;
    vColour = aColour;
    gl_Position = uViewProjection * (skin * vec4(aPosition, 1.0));
}
)";

// The normal is normalised per pixel because skinning and interpolation change its length. A face
// turned from the sun keeps 0.3 of its colour, one facing it gets 0.3 + 0.7 = 1.0.
constexpr std::string_view kFragment = R"(
in vec3 vNormal;
flat in vec4 vColour;
uniform vec3 uSunDirection;
out vec4 fragColour;
void main() {
    float sun = max(dot(normalize(vNormal), uSunDirection), 0.0);
    fragColour = vec4(vColour.rgb * (0.3 + 0.7 * sun), 1.0);
}
)";

struct PaletteVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 bones;
    float weight;
    glm::vec4 colour;
};

// The palette's first entries: the world as it is, and flattened; each figure's bones follow,
// as they stand and flattened.
constexpr float kWorld = 0.0f;
// Both values are palette indexes, kept as floats because they travel in a float vertex attribute;
// the constructor must put its first two matrices in this order.
constexpr float kFlattened = 1.0f;

struct PaletteMesh {
    std::vector<PaletteVertex> vertices;
    std::vector<std::uint32_t> indices;

    // Both bones are the same entry and the weight is 1, so the shader's blend comes down to that
    // one matrix.
    void appendWorld(const WorldMesh& world, float bone) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const WorldVertex& v : world.vertices)
            vertices.push_back({v.position, v.normal, glm::vec2(bone), 1.0f, v.colour});
        for (const std::uint32_t index : world.indices) indices.push_back(first + index);
    }

    // `triangles` index the figure's own vertices, so they are shifted by the count already
    // stored. Bones shift likewise: with firstBone 22, a vertex on bones 0 and 3 reads entries 22
    // and 25.
    void appendFigure(const DrawFigure& figure, std::size_t firstBone,
                      const std::vector<std::uint32_t>& triangles) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const auto offset = static_cast<float>(firstBone);
        for (const SkinnedVertex& v : figure.mesh->vertices) {
            // The paint index is stored as a float; adding 0.5 before the cut rounds it to the
            // nearest, so 2.9999 gives 3.
            vertices.push_back({v.position, v.normal, v.bones + offset, v.weight,
                                figure.paints[static_cast<std::size_t>(v.paint + 0.5f)]});
        }
        for (const std::uint32_t index : triangles) indices.push_back(first + index);
    }
};

}  // namespace

OneDrawBaseline::OneDrawBaseline(const Engine& engine, glm::ivec2 window) : window_(window) {
    const DrawList& list = engine.drawList();
    const SceneView view =
        SceneView::of(list.camera, static_cast<float>(window.x) / static_cast<float>(window.y));
    // The triangles the game draws: shapes in view, their shadows, figures and their shadows in
    // the detail the level draws them with.
    const QualityLevel& quality = kQualityLevels[GraphicsQuality::kDefaultLevel];
    ShapeInstances shapes;
    shapes.fill(list, ViewFrustum(view.viewProjection()), flattenOntoGround(), quality);
    WorldMesh lit;
    WorldMesh casters;
    // A run is a range of the shared instance list: first 3 and count 4 cover instances 3 to 6.
    const auto appendRuns = [&](const std::vector<ShapeRun>& runs, WorldMesh& to) {
        for (const ShapeRun& run : runs) {
            const ShapeMesh mesh = ShapeMesh::of(run.mesh);
            for (std::size_t i = run.first; i < run.first + run.count; ++i)
                to.appendShape(mesh, shapes.instances[i]);
        }
    };
    appendRuns(shapes.runs, lit);
    appendRuns(shapes.shadowRuns, casters);

    std::vector<glm::mat4> palette = {glm::mat4(1.0f), flattenOntoGround()};
    PaletteMesh mesh;
    mesh.appendWorld(lit, kWorld);
    mesh.appendWorld(casters, kFlattened);
    for (const DrawFigure& figure : list.figures) {
        skinnedVertices_ += static_cast<int>(figure.mesh->vertices.size());
        const std::vector<std::uint32_t> seen =
            figureIndices(*figure.mesh, seenDetail(quality.figures, figure.small));
        const std::vector<std::uint32_t> shadow =
            figureIndices(*figure.mesh, seenDetail(quality.figureShadows, figure.small));
        for (const bool flattened : {false, true}) {
            // palette.size() is read before this copy's bones are pushed, so it is the index of
            // its first bone. If the first figure has 20 bones, its upright copy starts at 2 and
            // its flattened one at 22.
            mesh.appendFigure(figure, palette.size(), flattened ? shadow : seen);
            const glm::mat4 place = flattened ? flattenOntoGround() : glm::mat4(1.0f);
            for (const glm::mat4& bone : figure.bones)
                palette.push_back(place * figure.world * bone);
        }
    }
    indexCount_ = static_cast<GLsizei>(mesh.indices.size());

    // A GLSL uniform array needs a constant size, so the program can be built only once the
    // palette is complete.
    const std::string defines = "#define PALETTE " + std::to_string(palette.size()) + "\n";
    program_ = std::make_unique<GlProgram>(kVertex, kFragment, defines);
    // glUniform calls act on the program in use, so this comes before them.
    program_->use();
    glUniformMatrix4fv(program_->uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(view.viewProjection()));
    glUniformMatrix4fv(program_->uniform("uPalette"), static_cast<GLsizei>(palette.size()),
                       GL_FALSE, glm::value_ptr(palette.front()));
    const glm::vec3 sun = sunDirection();
    glUniform3fv(program_->uniform("uSunDirection"), 1, glm::value_ptr(sun));

    buffers_ = std::make_unique<GlIndexedBuffers>(std::span<const PaletteVertex>(mesh.vertices),
                                                  std::span<const std::uint32_t>(mesh.indices));
    const auto attribute = [](GLuint index, GLint count, std::size_t offset) {
        GlIndexedBuffers::floatAttribute(index, count, sizeof(PaletteVertex), offset);
    };
    // The attribute numbers must match the layout locations in kVertex.
    attribute(0, 3, offsetof(PaletteVertex, position));
    attribute(1, 3, offsetof(PaletteVertex, normal));
    attribute(2, 2, offsetof(PaletteVertex, bones));
    attribute(3, 1, offsetof(PaletteVertex, weight));
    attribute(4, 4, offsetof(PaletteVertex, colour));
    glBindVertexArray(0);
}

void OneDrawBaseline::draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_.x, window_.y);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // glClear leaves the depth buffer untouched while depth writes are masked, so the mask is
    // opened before clearing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    // Back faces culled as the game's lit pass culls them (its space mirrors the winding); a
    // flattened caster still covers its shadow once, with the faces that stay turned up.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program_->use();
    buffers_->bind();
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    // Culling and winding go back to OpenGL's defaults; the other state set above stays as it is.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}
