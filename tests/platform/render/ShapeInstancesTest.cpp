#include "platform/render/ShapeInstances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/render/SceneView.h"

namespace {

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
        {"a box behind the camera", VisualShape::Box, glm::vec3(1.0f), {0.0f, 0.5f, -20.0f},
         false, false},
        {"a wall from behind the camera into the view", VisualShape::Box, {1.0f, 1.0f, 40.0f},
         {3.0f, 0.5f, -15.0f}, true, true},
        {"a ball high above the view, its shadow ahead", VisualShape::Sphere, glm::vec3(1.0f),
         {0.0f, 30.0f, 0.0f}, false, true},
        {"a ball beyond the far plane", VisualShape::Sphere, glm::vec3(1.0f),
         {0.0f, 1.0f, 400.0f}, false, false},
    };
    DrawList list;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const glm::mat4 world = glm::translate(glm::mat4(1.0f), cases[i].place);
        list.shapes.push_back({cases[i].shape, cases[i].size, world,
                               glm::vec4(static_cast<float>(i), 0.0f, 0.0f, 1.0f), std::nullopt});
    }
    ShapeInstances filled;
    filled.fill(list, defaultView(), sunOverhead());
    const std::vector<int> lit = drawn(filled, filled.runs);
    const std::vector<int> shadows = drawn(filled, filled.shadowRuns);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int tag = static_cast<int>(i);
        EXPECT_EQ(std::ranges::count(lit, tag), cases[i].drawn ? 1 : 0) << cases[i].what;
        EXPECT_EQ(std::ranges::count(shadows, tag), cases[i].shadowDrawn ? 1 : 0)
            << cases[i].what << ", its shadow";
    }

    filled.fill(list, defaultView(), std::nullopt);
    EXPECT_TRUE(filled.shadowRuns.empty()) << "without shadows";
    EXPECT_EQ(drawn(filled, filled.runs), lit);
}
