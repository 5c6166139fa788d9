/*
 * Turns the draw list's camera into the matrices the scene is drawn with, then uses that view both
 * ways: a stick on the screen becomes a direction on the ground, and a world point becomes a
 * window pixel. Without a camera, a default DrawCamera takes its place.
 */
#include "platform/render/SceneView.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "core/Engine.h"

SceneView SceneView::of(const std::optional<DrawCamera>& camera, float aspect) {
    const DrawCamera shown = camera.value_or(DrawCamera{});
    const glm::vec3 forward = shown.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 up = shown.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    SceneView view;
    // The game's space is left-handed (+x right, +y up, +z forward), as its transforms assume.
    view.view = glm::lookAtLH(shown.position, shown.position + forward, up);
    // The limits keep the projection finite: an aspect of 0, from a window of no width, would
    // divide by zero.
    view.projection =
        glm::perspectiveLH_NO(glm::radians(std::clamp(shown.fieldOfView, 5.0f, 150.0f)),
                              std::max(aspect, 0.01f), kNear, kFar);
    view.position = shown.position;
    view.forward = forward;
    view.fromCamera = camera.has_value();
    return view;
}

SceneView SceneView::of(const Engine& engine, float aspect) {
    return of(engine.drawList().camera, aspect);
}

glm::vec2 SceneView::groundDirection(glm::vec2 stick) const {
    glm::vec2 ahead{forward.x, forward.z};
    // Looking straight down, the screen's up is the world's forward.
    ahead = glm::length(ahead) < 1e-3f ? glm::vec2(0.0f, 1.0f) : glm::normalize(ahead);
    // A quarter turn: facing (0, 1), along +z, gives (1, 0), along +x.
    const glm::vec2 right{ahead.y, -ahead.x};
    return right * stick.x + ahead * stick.y;
}

glm::vec2 SceneView::toPixel(glm::vec3 world, glm::vec2 window) const {
    const glm::vec4 clip = viewProjection() * glm::vec4(world, 1.0f);
    // Meaningful for points in front of the camera, where w is positive.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * window.x, (0.5f - ndc.y * 0.5f) * window.y};
}
