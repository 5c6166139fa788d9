/*
 * Tests each frame how far the bullet is from the runner and, on the first frame within
 * `kCloseWithin`, plays the whiz through the level controller's source.
 */
#include "combat/BulletFlyBy.h"

#include <glm/geometric.hpp>

#include "combat/RunnerController.h"
#include "core/AudioSource.h"
#include "core/GameObject.h"
#include "level_play/GameplayScript_Handler.h"

void BulletFlyBy::update() {
    if (heard_) return;
    RunnerController* runner = RunnerController::instance(engine()).get();
    if (!runner) return;
    const glm::vec3 bullet = gameObject().transform().position();
    const glm::vec3 feet = runner->gameObject().transform().position();
    // Measured across the ground only: a character is as tall as the bullet flies high.
    if (glm::length(glm::vec2(bullet.x - feet.x, bullet.z - feet.z)) > kCloseWithin) return;
    // Set before the controller is looked up, so a pass is used up even when there is no source to
    // play it.
    heard_ = true;
    GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get();
    if (controller && controller->aud) controller->aud->playOneShot(whiz, 0.8f);
}
