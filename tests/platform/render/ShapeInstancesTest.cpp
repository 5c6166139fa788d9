// How the draw list's shapes, lines and particles are grouped into instanced draw calls, and
// which of them cast a shadow or are left out of view.

#include <gmock/gmock.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "core/GraphicsQuality.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShapeInstances.h"

namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

const Texture kBricks{TexturePattern::Bricks, Colour::white(), {0.5f, 0.5f, 0.5f, 1.0f}, 64, 8};

DrawShape shape(VisualShape kind, glm::vec3 at = {0.0f, 1.0f, 0.0f},
                glm::vec3 size = glm::vec3(1.0f)) {
    return {kind, size, glm::translate(glm::mat4(1.0f), at), glm::vec4(1.0f), std::nullopt};
}

DrawShape textured(DrawShape drawn) {
    drawn.texture = kBricks;
    return drawn;
}

DrawShape glowing(DrawShape drawn) {
    drawn.emissive = true;
    return drawn;
}

// Each run as (mesh, first instance, count).
std::vector<std::tuple<UnitMesh, std::size_t, std::size_t>> spans(
    const std::vector<ShapeRun>& runs) {
    std::vector<std::tuple<UnitMesh, std::size_t, std::size_t>> out;
    for (const ShapeRun& run : runs) out.emplace_back(run.mesh, run.first, run.count);
    return out;
}

constexpr float kAspect = 16.0f / 9.0f;

// The default camera: 1.6 m up, 10 m behind the origin, looking along +z.
ViewFrustum defaultView() {
    return ViewFrustum(SceneView::of(DrawCamera{}, kAspect).viewProjection());
}

// A sun straight overhead: every point drops onto the ground below it.
glm::mat4 sunOverhead() {
    glm::mat4 flatten(1.0f);
    flatten[1] = glm::vec4(0.0f);
    flatten[3] = glm::vec4(0.0f, 0.02f, 0.0f, 1.0f);
    return flatten;
}

// Which shapes (by the red of their colour) the runs draw.
std::vector<int> drawn(const ShapeInstances& filled, const std::vector<ShapeRun>& runs) {
    std::vector<int> tags;
    for (const ShapeRun& run : runs) {
        for (std::size_t i = run.first; i < run.first + run.count; ++i)
            tags.push_back(static_cast<int>(filled.instances[i].colour.r));
    }
    return tags;
}

}  // namespace

TEST(ShapeInstancesTest, AlikeNeighboursShareACallAndAnyDifferenceStartsAnother) {
    DrawList list;
    list.shapes = {shape(VisualShape::Box),           shape(VisualShape::Plane),
                   textured(shape(VisualShape::Box)), textured(shape(VisualShape::Box)),
                   glowing(shape(VisualShape::Box)),  shape(VisualShape::Sphere),
                   shape(VisualShape::Capsule),       shape(VisualShape::Box)};
    ShapeInstances drawn;
    drawn.fill(list);

    // A plane is a flattened cube; a sphere a capsule with no stretch. The last box is alike
    // the first but not next to it, so it cannot join that call.
    EXPECT_THAT(spans(drawn.runs),
                ElementsAre(FieldsAre(UnitMesh::Cube, 0u, 2u), FieldsAre(UnitMesh::Cube, 2u, 2u),
                            FieldsAre(UnitMesh::Cube, 4u, 1u), FieldsAre(UnitMesh::Capsule, 5u, 2u),
                            FieldsAre(UnitMesh::Cube, 7u, 1u)));
    EXPECT_EQ(drawn.runs[1].texture, kBricks);
    EXPECT_TRUE(drawn.runs[2].emissive);
    EXPECT_FALSE(drawn.runs[3].emissive);
}

TEST(ShapeInstancesTest, EachShapeKeepsItsSizeOnItsUnitMesh) {
    const struct {
        VisualShape kind;
        glm::vec3 size;
        glm::vec4 scale;  // per axis, and a capsule's stretch
    } cases[] = {
        {VisualShape::Box, {2.0f, 3.0f, 4.0f}, {2.0f, 3.0f, 4.0f, 0.0f}},
        {VisualShape::Plane, {10.0f, 1.0f, 6.0f}, {10.0f, 0.01f, 6.0f, 0.0f}},
        {VisualShape::Sphere, {0.5f, 0.5f, 0.5f}, {0.25f, 0.25f, 0.25f, 0.0f}},
        // 0.6 wide, 2 tall: a radius of 0.3 and 0.7 of straight side above and below the middle.
        {VisualShape::Capsule, {0.6f, 2.0f, 0.6f}, {0.3f, 0.3f, 0.3f, 0.7f}},
        // Shorter than it is wide: a ball, never a negative stretch.
        {VisualShape::Capsule, {1.0f, 0.5f, 1.0f}, {0.5f, 0.5f, 0.5f, 0.0f}},
    };
    for (const auto& test : cases) {
        const ShapeInstance instance = instanceOf(shape(test.kind, {1.0f, 2.0f, 3.0f}, test.size));
        for (int axis = 0; axis < 4; ++axis)
            EXPECT_NEAR(instance.scale[axis], test.scale[axis], 1e-5f)
                << static_cast<int>(test.kind) << " axis " << axis;
        EXPECT_EQ(instance.model[3], glm::vec4(1.0f, 2.0f, 3.0f, 1.0f));
    }
}

TEST(ShapeInstancesTest, LinesAndParticlesGlowAndAZeroLengthLineIsLeftOut) {
    DrawList list;
    list.lines = {
        {{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 4.0f}, 0.05f, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)},
        {{2.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 0.0f}, 0.05f, glm::vec4(1.0f)}};
    list.particles = {{{0.0f, 2.0f, 0.0f}, 0.2f, glm::vec4(1.0f)}};
    ShapeInstances drawn;
    drawn.fill(list);

    ASSERT_EQ(drawn.instances.size(), 2u);
    const ShapeInstance& line = drawn.instances[0];
    EXPECT_EQ(line.scale, glm::vec4(0.05f, 0.05f, 4.0f, 0.0f)) << "as long as the line";
    EXPECT_EQ(line.model[3], glm::vec4(0.0f, 1.0f, 2.0f, 1.0f)) << "centred between its ends";
    EXPECT_NEAR(glm::dot(glm::vec3(line.model[2]), glm::vec3(0.0f, 0.0f, 1.0f)), 1.0f, 1e-5f)
        << "its length runs along the line";
    EXPECT_THAT(spans(drawn.runs), ElementsAre(FieldsAre(UnitMesh::Cube, 0u, 1u),
                                               FieldsAre(UnitMesh::CoarseCapsule, 1u, 1u)))
        << "a spark is small enough for the coarse ball at every level";
    for (const ShapeRun& run : drawn.runs) EXPECT_TRUE(run.emissive);
    EXPECT_THAT(drawn.shadowRuns, IsEmpty()) << "glowing things cast no shadow";
}

TEST(ShapeInstancesTest, OnlyLitShapesStandingAboveTheGroundCastShadows) {
    DrawList list;
    list.shapes = {shape(VisualShape::Plane, {0.0f, 0.0f, 0.0f}, {50.0f, 1.0f, 50.0f}),
                   shape(VisualShape::Box, {0.0f, 0.5f, 0.0f}),
                   textured(shape(VisualShape::Box, {3.0f, 0.5f, 0.0f})),
                   glowing(shape(VisualShape::Box, {0.0f, 3.0f, 0.0f})),
                   shape(VisualShape::Sphere, {0.0f, 2.0f, 0.0f})};
    ShapeInstances drawn;
    drawn.fill(list);

    // The two boxes share a shadow call whatever their textures; shadows come after the shapes'
    // own instances, copies of them.
    EXPECT_THAT(spans(drawn.shadowRuns), ElementsAre(FieldsAre(UnitMesh::Cube, 5u, 2u),
                                                     FieldsAre(UnitMesh::Capsule, 7u, 1u)));
    ASSERT_EQ(drawn.instances.size(), 8u);
    EXPECT_EQ(drawn.instances[5].model, drawn.instances[1].model);
    EXPECT_EQ(drawn.instances[6].model, drawn.instances[2].model);
    for (const ShapeRun& run : drawn.shadowRuns) {
        EXPECT_EQ(run.texture, std::nullopt);
        EXPECT_FALSE(run.emissive);
    }

    drawn.fill(DrawList{});
    EXPECT_THAT(drawn.instances, IsEmpty()) << "each frame starts afresh";
    EXPECT_THAT(drawn.runs, IsEmpty());
    EXPECT_THAT(drawn.shadowRuns, IsEmpty());
}

TEST(ShapeInstancesTest, LeavesOutWhatTheViewCannotSeeButKeepsShadowsThatFallIntoIt) {
    struct Case {
        const char* what;
        VisualShape shape;
        glm::vec3 size;
        glm::vec3 place;
        bool drawn;
        bool shadowDrawn;
    };
    const std::vector<Case> cases{
        {"a box ahead", VisualShape::Box, glm::vec3(1.0f), {0.0f, 0.5f, 0.0f}, true, true},
        {"a box behind the camera",
         VisualShape::Box,
         glm::vec3(1.0f),
         {0.0f, 0.5f, -20.0f},
         false,
         false},
        {"a wall from behind the camera into the view",
         VisualShape::Box,
         {1.0f, 1.0f, 40.0f},
         {3.0f, 0.5f, -15.0f},
         true,
         true},
        {"a ball high above the view, its shadow ahead",
         VisualShape::Sphere,
         glm::vec3(1.0f),
         {0.0f, 30.0f, 0.0f},
         false,
         true},
        {"a ball beyond the far plane",
         VisualShape::Sphere,
         glm::vec3(1.0f),
         {0.0f, 1.0f, 400.0f},
         false,
         false},
    };
    DrawList list;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const glm::mat4 world = glm::translate(glm::mat4(1.0f), cases[i].place);
        list.shapes.push_back({cases[i].shape, cases[i].size, world,
                               glm::vec4(static_cast<float>(i), 0.0f, 0.0f, 1.0f), std::nullopt});
    }
    ShapeInstances filled;
    filled.fill(list, defaultView(), sunOverhead(), kQualityLevels.back());
    const std::vector<int> lit = drawn(filled, filled.runs);
    const std::vector<int> shadows = drawn(filled, filled.shadowRuns);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int tag = static_cast<int>(i);
        EXPECT_EQ(std::ranges::count(lit, tag), cases[i].drawn ? 1 : 0) << cases[i].what;
        EXPECT_EQ(std::ranges::count(shadows, tag), cases[i].shadowDrawn ? 1 : 0)
            << cases[i].what << ", its shadow";
    }

    filled.fill(list, defaultView(), std::nullopt, kQualityLevels.back());
    EXPECT_TRUE(filled.shadowRuns.empty()) << "without shadows";
    EXPECT_EQ(drawn(filled, filled.runs), lit);
}

// Each run as (mesh, count).
std::vector<std::pair<UnitMesh, std::size_t>> meshes(const std::vector<ShapeRun>& runs) {
    std::vector<std::pair<UnitMesh, std::size_t>> out;
    for (const ShapeRun& run : runs) out.emplace_back(run.mesh, run.count);
    return out;
}

// At the levels that do without detail, round shapes and their shadows come from the coarser
// meshes, in the same runs, and flat ones are drawn as they are.
TEST(ShapeInstancesTest, WithoutDetailRoundShapesAndTheirShadowsAreDrawnCoarser) {
    DrawList list;
    list.shapes = {shape(VisualShape::Box),     shape(VisualShape::Sphere),
                   shape(VisualShape::Capsule), shape(VisualShape::Cylinder),
                   shape(VisualShape::Cone),    shape(VisualShape::Wedge)};
    ShapeInstances filled;
    filled.fill(list, defaultView(), sunOverhead(), kQualityLevels.front());
    const std::vector<std::pair<UnitMesh, std::size_t>> coarse = {{UnitMesh::Cube, 1},
                                                                  {UnitMesh::CoarseCapsule, 2},
                                                                  {UnitMesh::CoarseCylinder, 1},
                                                                  {UnitMesh::CoarseCone, 1},
                                                                  {UnitMesh::Wedge, 1}};
    EXPECT_EQ(meshes(filled.runs), coarse);
    EXPECT_EQ(meshes(filled.shadowRuns), coarse);
    ASSERT_EQ(filled.instances.size(), 12u);
    EXPECT_EQ(boundingRadius(UnitMesh::CoarseCapsule, filled.instances[1]),
              boundingRadius(UnitMesh::Capsule, filled.instances[1]))
        << "a coarse ball is as big as the whole one";
}

// At the default level a round shape near the camera is drawn whole and one that looks small
// (a sixth of the picture's height) coarse; shadows, which show an outline only, are coarse but
// at the finest level.
TEST(ShapeInstancesTest, RoundShapesThatLookSmallAndTheirShadowsAreDrawnCoarser) {
    DrawList list;
    list.camera = DrawCamera{};
    // 1 m across, 3 m and 10 m ahead of the camera: a third and a twelfth of the view's height.
    list.shapes = {shape(VisualShape::Sphere, {0.0f, 1.6f, -7.0f}),
                   shape(VisualShape::Sphere, {0.0f, 1.6f, 0.0f})};
    ShapeInstances filled;
    filled.fill(list, defaultView(), sunOverhead(), kQualityLevels[GraphicsQuality::kDefaultLevel]);
    EXPECT_THAT(meshes(filled.runs),
                ElementsAre(std::pair(UnitMesh::Capsule, std::size_t{1}),
                            std::pair(UnitMesh::CoarseCapsule, std::size_t{1})));
    EXPECT_THAT(meshes(filled.shadowRuns),
                ElementsAre(std::pair(UnitMesh::CoarseCapsule, std::size_t{2})));

    filled.fill(list, defaultView(), sunOverhead(), kQualityLevels.back());
    EXPECT_THAT(meshes(filled.shadowRuns),
                ElementsAre(std::pair(UnitMesh::Capsule, std::size_t{2})));
}
