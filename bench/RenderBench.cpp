// One rendered frame of a level in its play phase at 1280 x 720 on SDL's offscreen driver (the
// scene with its shadows and sky, the canvases) at each quality level, beside a bare GL
// baseline in the same context: a clear and the same triangles, in world space, in one draw call
// with one lit shader.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <glm/gtc/type_ptr.hpp>
#include <memory>
#include <vector>

#include "app/GameApp.h"
#include "combat/Shooting.h"
#include "core/CaptureLogSink.h"
#include "core/DrawList.h"
#include "core/GameObject.h"
#include "core/ObjectLookup.h"
#include "core/ui/Button.h"
#include "level_play/LevelModel_Handler.h"
#include "level_play/TimerScript.h"
#include "platform/render/GlProgram.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShapeInstances.h"
#include "platform/render/ShapeMesh.h"
#include "saved_state/PreferenceKeys.h"

namespace {

constexpr float kAspect = 1280.0f / 720.0f;

// USA's second level in its play phase, held there, in a window of its own.
struct PlayingLevel {
    PlayingLevel() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Options options;
        options.script = "-";
        options.scene = "USA";
        options.dataDir = "/tmp/bullet-guard-bench-saves";
        app = std::make_unique<GameApp>(options, sink);
        app->prefs().setInt(PreferenceKeys::SelectedLevel, 1);
        app->runFrames(150);  // through the loading overlay to the objective
        LevelModel_Handler::lvl(app->engine())->timerScript->time = 1e9f;
        Shooting::sh(app->engine())->delaytime = 1e9f;
        // As a player starts it: the objective and the briefing close, the controls show.
        findObject(app->engine(), "displayTimerScript").object->get<Button>()->press();
        app->runFrames(30);
    }

    CaptureLogSink sink;
    std::unique_ptr<GameApp> app;
};

PlayingLevel& level() {
    static PlayingLevel playing;
    return playing;
}

constexpr std::string_view kBaselineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
out vec3 vNormal;
void main() {
    vNormal = aNormal;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr std::string_view kBaselineFragment = R"(
in vec3 vNormal;
out vec4 fragColour;
void main() {
    float sun = max(dot(normalize(vNormal), normalize(vec3(-0.45, 1.0, -0.35))), 0.0);
    fragColour = vec4(vec3(0.3 + 0.7 * sun), 1.0);
}
)";

// Every triangle of the last frame's draw list, moved into world space as the vertex shaders
// do: shapes scaled and stretched, figures skinned.
std::vector<glm::vec3> worldTriangles(const DrawList& list) {
    std::vector<ShapeMesh> meshes;
    for (const UnitMesh mesh : {UnitMesh::Cube, UnitMesh::Capsule, UnitMesh::Cylinder,
                                UnitMesh::Cone, UnitMesh::Wedge})
        meshes.push_back(ShapeMesh::of(mesh));
    std::vector<glm::vec3> vertices;  // position, normal, position, normal, ...
    for (const DrawShape& shape : list.shapes) {
        const ShapeInstance item = instanceOf(shape);
        const ShapeMesh& mesh = meshes[static_cast<std::size_t>(unitMeshOf(shape.shape))];
        for (const std::uint16_t index : mesh.indices) {
            const MeshVertex& v = mesh.vertices[index];
            const glm::vec3 local =
                v.position * glm::vec3(item.scale) + glm::vec3(0, v.side * item.scale.w, 0);
            vertices.push_back(glm::vec3(item.model * glm::vec4(local, 1.0f)));
            vertices.push_back(glm::mat3(item.model) * v.normal);
        }
    }
    for (const DrawFigure& figure : list.figures) {
        for (const std::uint32_t index : figure.mesh->indices) {
            const SkinnedVertex& v = figure.mesh->vertices[index];
            const glm::mat4 skin =
                figure.bones[static_cast<std::size_t>(v.bones.x)] * v.weight +
                figure.bones[static_cast<std::size_t>(v.bones.y)] * (1.0f - v.weight);
            const glm::mat4 model = figure.world * skin;
            vertices.push_back(glm::vec3(model * glm::vec4(v.position, 1.0f)));
            vertices.push_back(glm::mat3(model) * v.normal);
        }
    }
    return vertices;
}

// At each graphics quality level, 0 (cheapest) to 6.
void BM_RenderFrame(benchmark::State& state) {
    PlayingLevel& playing = level();
    WindowFramePlatform& window = *playing.app->window();
    playing.app->engine().quality().setLevel(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window.render();
        glFinish();
    }
    state.counters["draw_calls"] = window.drawCalls();
    state.counters["triangles"] = window.scene().stats().triangles;
    playing.app->engine().quality().setLevel(GraphicsQuality::kDefaultLevel);
}
BENCHMARK(BM_RenderFrame)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderBaseline(benchmark::State& state) {
    PlayingLevel& playing = level();
    WindowFramePlatform& window = *playing.app->window();
    window.render();
    const std::vector<glm::vec3> vertices = worldTriangles(playing.app->engine().drawList());
    GlProgram program(kBaselineVertex, kBaselineFragment);
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(glm::vec3)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 2 * sizeof(glm::vec3), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 2 * sizeof(glm::vec3),
                          reinterpret_cast<const void*>(sizeof(glm::vec3)));
    program.use();
    const SceneView view = SceneView::of(playing.app->engine(), kAspect);
    glUniformMatrix4fv(program.uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(view.viewProjection()));
    glViewport(0, 0, 1280, 720);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const auto count = static_cast<GLsizei>(vertices.size() / 2);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, count);
        glFinish();
    }
    state.counters["draw_calls"] = 1;
    state.counters["triangles"] = static_cast<double>(count / 3);
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
}
BENCHMARK(BM_RenderBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
