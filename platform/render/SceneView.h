#pragma once

// Where the scene is seen from this frame: the draw list's camera, as the game placed it.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "core/DrawList.h"

class Engine;

struct SceneView {
    static constexpr float kNear = 0.1f;
    static constexpr float kFar = 250.0f;

    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    // The direction the view looks in.
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    // False for a scene without a camera (a screen of widgets only), seen from the default place.
    bool fromCamera = false;

    // For a window `aspect` wide per unit of height.
    [[nodiscard]] static SceneView of(const std::optional<DrawCamera>& camera, float aspect);
    // The view of the engine's last frame.
    [[nodiscard]] static SceneView of(const Engine& engine, float aspect);

    [[nodiscard]] glm::mat4 viewProjection() const { return projection * view; }
    // A stick held on the screen as a direction on the ground (world x, z): up runs away from
    // the viewer, right runs to the viewer's right.
    [[nodiscard]] glm::vec2 groundDirection(glm::vec2 stick) const;
    // The window pixel (from the top-left corner) a world point is drawn at.
    [[nodiscard]] glm::vec2 toPixel(glm::vec3 world, glm::vec2 window) const;
};
