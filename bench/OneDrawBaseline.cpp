#include "bench/OneDrawBaseline.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "bench/GameLighting.h"
#include "bench/WorldVertices.h"
#include "core/Engine.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShapeInstances.h"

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
constexpr float kFlattened = 1.0f;

void appendWorld(const std::vector<WorldVertex>& world, float bone,
                 std::vector<PaletteVertex>& into) {
    for (const WorldVertex& v : world)
        into.push_back({v.position, v.normal, glm::vec2(bone), 1.0f, v.colour});
}

void appendFigure(const DrawFigure& figure, std::size_t firstBone,
                  std::vector<PaletteVertex>& into) {
    const auto offset = static_cast<float>(firstBone);
    for (const std::uint32_t index : figure.mesh->indices) {
        const SkinnedVertex& v = figure.mesh->vertices[index];
        into.push_back({v.position, v.normal, v.bones + offset, v.weight,
                        figure.paints[static_cast<std::size_t>(v.paint + 0.5f)]});
    }
}

}  // namespace

OneDrawBaseline::OneDrawBaseline(const Engine& engine, glm::ivec2 window) : window_(window) {
    const DrawList& list = engine.drawList();
    ShapeInstances shapes;
    shapes.fill(list);
    std::vector<WorldVertex> lit;
    std::vector<WorldVertex> casters;
    const auto appendRuns = [&](const std::vector<ShapeRun>& runs, std::vector<WorldVertex>& to) {
        for (const ShapeRun& run : runs) {
            const ShapeMesh mesh = ShapeMesh::of(run.mesh);
            for (std::size_t i = run.first; i < run.first + run.count; ++i)
                appendShape(mesh, shapes.instances[i], to);
        }
    };
    appendRuns(shapes.runs, lit);
    appendRuns(shapes.shadowRuns, casters);

    std::vector<glm::mat4> palette = {glm::mat4(1.0f), flattenOntoGround()};
    std::vector<PaletteVertex> vertices;
    appendWorld(lit, kWorld, vertices);
    appendWorld(casters, kFlattened, vertices);
    for (const DrawFigure& figure : list.figures) {
        skinnedVertices_ += static_cast<int>(figure.mesh->indices.size());
        for (const glm::mat4& flatten : {glm::mat4(1.0f), flattenOntoGround()}) {
            appendFigure(figure, palette.size(), vertices);
            for (const glm::mat4& bone : figure.bones)
                palette.push_back(flatten * figure.world * bone);
        }
    }
    vertexCount_ = static_cast<GLsizei>(vertices.size());

    const std::string defines = "#define PALETTE " + std::to_string(palette.size()) + "\n";
    program_ = std::make_unique<GlProgram>(kVertex, kFragment, defines);
    program_->use();
    const SceneView view = SceneView::of(list.camera, static_cast<float>(window.x) /
                                                          static_cast<float>(window.y));
    glUniformMatrix4fv(program_->uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(view.viewProjection()));
    glUniformMatrix4fv(program_->uniform("uPalette"), static_cast<GLsizei>(palette.size()),
                       GL_FALSE, glm::value_ptr(palette.front()));
    const glm::vec3 sun = sunDirection();
    glUniform3fv(program_->uniform("uSunDirection"), 1, glm::value_ptr(sun));

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PaletteVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint index, GLint count, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(PaletteVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(PaletteVertex, position));
    attribute(1, 3, offsetof(PaletteVertex, normal));
    attribute(2, 2, offsetof(PaletteVertex, bones));
    attribute(3, 1, offsetof(PaletteVertex, weight));
    attribute(4, 4, offsetof(PaletteVertex, colour));
    glBindVertexArray(0);
}

OneDrawBaseline::~OneDrawBaseline() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void OneDrawBaseline::draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_.x, window_.y);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    // The flattened casters face either way.
    glDisable(GL_CULL_FACE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    program_->use();
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
}
