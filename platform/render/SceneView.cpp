#include "platform/render/SceneView.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "core/Camera.h"
#include "core/Engine.h"
#include "core/GameObject.h"

namespace {

const Camera* shownCamera(const Engine& engine) {
    const Camera* shown = nullptr;
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy()) continue;
        const auto* camera = object->get<Camera>();
        if (camera && (!shown || camera->depth > shown->depth)) shown = camera;
    }
    return shown;
}

// Where a view from `position` along `forward` meets the ground (y = 0), or a point ahead.
glm::vec3 groundPoint(glm::vec3 position, glm::vec3 forward) {
    if (forward.y < -0.05f) return position + forward * (-position.y / forward.y);
    return position + forward * SceneView::kFollowDistance;
}

}  // namespace

SceneView SceneView::of(const Engine& engine, float aspect) {
    glm::vec3 position{0.0f, 1.6f, -10.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    float fieldOfView = 60.0f;
    const Camera* camera = shownCamera(engine);
    if (camera) {
        const Transform& transform = camera->gameObject().transform();
        position = transform.position();
        forward = transform.forward();
        up = transform.up();
        fieldOfView = camera->fieldOfView;
    }
    const glm::vec3 focus = groundPoint(position, forward);
    SceneView view;
    // The game's space is left-handed (+x right, +y up, +z forward), as its transforms assume.
    view.view = glm::lookAtLH(position, position + forward, up);
    view.projection = glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 5.0f, 150.0f)),
                                            std::max(aspect, 0.01f), kNear, kFar);
    view.position = position;
    view.forward = forward;
    view.focus = focus;
    view.fromCamera = camera != nullptr;
    return view;
}

glm::vec2 SceneView::groundDirection(glm::vec2 stick) const {
    glm::vec2 ahead{forward.x, forward.z};
    // Looking straight down, the screen's up is the world's forward.
    ahead = glm::length(ahead) < 1e-3f ? glm::vec2(0.0f, 1.0f) : glm::normalize(ahead);
    const glm::vec2 right{ahead.y, -ahead.x};
    return right * stick.x + ahead * stick.y;
}

glm::vec2 SceneView::toPixel(glm::vec3 world, glm::vec2 window) const {
    const glm::vec4 clip = viewProjection() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * window.x, (0.5f - ndc.y * 0.5f) * window.y};
}
