#include "level_play/FollowCamera.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "core/Camera.h"
#include "core/GameObject.h"
#include "level_play/LevelModel_Handler.h"

namespace {

constexpr float kChestHeight = 1.0f;

}  // namespace

void FollowCamera::start() {
    const Transform& transform = gameObject().transform();
    const glm::vec3 forward = transform.forward();
    // As far as the ground it looks at, when it looks down at the ground.
    if (forward.y < -0.05f)
        distance_ = std::min(-transform.position().y / forward.y, kFollowDistance);
}

void FollowCamera::lateUpdate() {
    LevelModel_Handler* level = LevelModel_Handler::lvl(engine()).get();
    GameObject* player = level ? level->CurrentPlayer.get() : nullptr;
    if (!player || !player->activeInHierarchy()) return;
    // Drawn, the camera keeps to the player as the player is drawn, between physics steps.
    if (auto* camera = gameObject().get<Camera>()) camera->follows = *player;
    Transform& transform = gameObject().transform();
    transform.setPosition(player->transform().position() + glm::vec3(0.0f, kChestHeight, 0.0f) -
                          transform.forward() * distance_);
}
