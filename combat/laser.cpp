/*
 * Each frame sets the line's near end, casts a ray along the sight's forward direction and sets
 * the far end if nothing is hit.
 */
#include "combat/laser.h"

#include "core/GameObject.h"
#include "core/LineRenderer.h"
#include "core/Log.h"
#include "core/PhysicsWorld.h"

namespace {

constexpr glm::vec3 kStart{0.0f, 1.2f, 0.0f};
constexpr glm::vec3 kFarEnd{0.0f, 1.2f, 50.0f};

}  // namespace

void laser::start() {
    if (auto* line = gameObject().get<LineRenderer>()) lr = *line;
}

void laser::update() {
    // Without a line the ray is not cast either.
    if (!lr) return;
    lr->setPosition(0, kStart);
    const Transform& sight = gameObject().transform();
    const auto hit = physics().raycast(sight.position(), sight.forward());
    if (!hit) {
        lr->setPosition(1, kFarEnd);
    } else if (hit->gameObject->compareTag("Player")) {
        log().info("kdfjdkfjdk");
    }
}
