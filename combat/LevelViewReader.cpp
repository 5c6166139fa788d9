/*
 * Builds a snapshot of the running level from the live objects, starting from an empty view that
 * is returned as it is when no gameplay controller is registered. The controller's own state, the
 * clock and the arena are filled in first, then one helper each adds the runner, the target, the
 * gun and the loose bodies. The helpers share nothing but the view and return early when their
 * source is absent, so a field left at its default means nothing was found to read. Positions are
 * flattened to x and z, except for the gun and the bullet, which keep their height.
 */
#include "combat/LevelViewReader.h"

#include <glm/geometric.hpp>

#include "combat/Bullet.h"
#include "combat/DestroyScript.h"
#include "combat/Guards.h"
#include "combat/RunnerController.h"
#include "combat/Shooting.h"
#include "core/BoxCollider.h"
#include "core/CapsuleCollider.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Rigidbody.h"
#include "core/SceneManager.h"
#include "level_play/ArenaBounds.h"
#include "level_play/GameplayScript_Handler.h"
#include "level_play/LevelModel_Handler.h"
#include "level_play/Obstacle.h"
#include "level_play/TimerScript.h"

namespace {

// The world's z becomes the second coordinate: (3, 1, 7) gives (3, 7).
glm::vec2 ground(glm::vec3 point) { return {point.x, point.z}; }

// A figure without a capsule counts as a point, with radius 0.
float capsuleRadius(const GameObject& figure) {
    const auto* capsule = figure.get<CapsuleCollider>();
    return capsule ? capsule->radius() : 0.0f;
}

// The ground footprint of an object's box collider.
LevelView::Footprint boxFootprint(const GameObject& object) {
    // Half extents along the world axes, with the object's turn left out: a size of (2, 1, 4)
    // gives (1, 2). Without a collider the footprint shrinks to a point.
    const auto* box = object.get<BoxCollider>();
    const glm::vec3 size = box ? box->size() : glm::vec3(0.0f);
    return {ground(object.transform().position()), glm::vec2(size.x, size.z) / 2.0f};
}

void readRunner(const Engine& engine, LevelView& view) {
    const RunnerController* runner = RunnerController::instance(engine).get();
    if (!runner) return;
    const GameObject& player = runner->gameObject();
    view.player = ground(player.transform().position());
    const glm::vec2 facing = ground(player.transform().forward());
    // A character facing straight up or down has no ground direction, and normalizing a zero
    // vector would give NaN, so the default facing is kept.
    if (glm::length(facing) > 0.0f) view.playerFacing = glm::normalize(facing);
    if (const auto* body = player.get<Rigidbody>()) view.playerVelocity = ground(body->velocity());
    LevelView::Runner& moves = view.runner;
    moves.radius = capsuleRadius(player);
    moves.runSpeed = runner->tuning.runSpeed;
    moves.acceleration = runner->tuning.acceleration;
    // The dash moves the character each physics step by the factor times the smoothed frame.
    moves.dashSpeed = RunnerController::kDashDriveFactor * engine.time().smoothDeltaTime() /
                      Engine::kPhysicsStepSeconds;
    // The roll's `forceadd` sequence waits this delay and then drives the dash for `dashSeconds`,
    // so the dash speed above holds for that stretch only.
    moves.dashDelay = RunnerController::kDashDelay;
    moves.dashSeconds = RunnerController::kDashSeconds;
    moves.stamina = runner->stamina;
    moves.maxStamina = runner->tuning.maxStamina;
    moves.staminaPerSecond = runner->tuning.staminaPerSecond;
    moves.rollCost = runner->tuning.rollCost;
    moves.rollSeconds = runner->tuning.rollSeconds;
    // The roll and the dash end on separate timers, so either one alone still counts as rolling.
    moves.rolling = runner->rolling() || runner->moveforwd;
    moves.grounded = runner->grounded;
}

void readTarget(const Engine& engine, LevelView& view) {
    const LevelModel_Handler* model = LevelModel_Handler::lvl(engine).get();
    if (!model) return;
    // The first active target in list order is taken; later ones are ignored, and with none active
    // the view keeps its default target.
    for (const auto& target : model->Presidents) {
        if (!target || !target->activeInHierarchy()) continue;
        view.target = ground(target->transform().position());
        view.targetRadius = capsuleRadius(*target);
        return;
    }
}

void readGun(const Engine& engine, LevelView& view) {
    const Shooting* gun = Shooting::sh(engine).get();
    if (!gun) return;
    // A gun without a spawning point is read as firing from its own position and facing.
    const Transform& muzzle =
        gun->SpawningPoint ? gun->SpawningPoint->transform() : gun->gameObject().transform();
    LevelView::Gun seen;
    seen.muzzle = muzzle.position();
    seen.direction = glm::normalize(muzzle.forward());
    seen.earliestFire = gun->min;
    seen.latestFire = gun->max;
    view.gun = seen;
}

void readLooseBodies(const Engine& engine, LevelView& view) {
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy()) continue;
        // The tests run in order and an object lands in one list at most: a tagged box that also
        // has an `Obstacle` is reported as a box alone.
        if (object->compareTag("box")) {
            view.boxes.push_back(boxFootprint(*object));
        } else if (const auto* obstacle = object->get<Obstacle>()) {
            // `Obstacle` already stores half extents, so unlike a box collider's size they are not
            // halved here.
            const glm::vec3 half = obstacle->halfExtents;
            view.obstacles.push_back({{ground(object->transform().position()), {half.x, half.z}},
                                      obstacle->blocksPeople,
                                      obstacle->blocksBullets});
        } else if (object->get<Guards>()) {
            // A guard stands in everyone's way, bullets' too.
            const float radius = capsuleRadius(*object);
            view.obstacles.push_back(
                {{ground(object->transform().position()), glm::vec2(radius)}, true, true});
        } else if (object->get<DestroyScript>()) {
            // Lower than the bullet's line.
            view.obstacles.push_back({boxFootprint(*object), true, false});
        } else if (object->get<Bullet>()) {
            // The view has room for one bullet: with several in flight, the last in object order
            // is kept.
            const auto* body = object->get<Rigidbody>();
            view.bullet = LevelView::Bullet{object->transform().position(),
                                            body ? body->velocity() : glm::vec3(0.0f)};
        }
    }
}

}  // namespace

LevelView readLevelView(const Engine& engine) {
    LevelView view;
    const GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine).get();
    if (!controller) return view;
    view.inLevel = true;
    // World w plays in scene w + 1.
    view.world = engine.scenes().activeSceneIndex() - 1;
    view.level = controller->selectedLevel;
    view.phase = controller->phase();
    view.outcome = controller->outcomeReason();
    view.playSeconds = controller->playSeconds();
    if (const LevelModel_Handler* model = controller->currentLevelModel.get()) {
        // The running timer is preferred; without one the level's full allotment stands in.
        view.timeLeft = model->timerScript ? model->timerScript->time : model->timeAloted;
        // Extra time counts as offered only while the timer is stopped and the ad object is
        // showing.
        view.extraTimeOffered = model->timerScript && model->timerScript->stopTimer &&
                                controller->rewardedAd &&
                                controller->rewardedAd->activeInHierarchy();
    }
    if (const GameObject* level = controller->spawnedLevel.get()) {
        // Corners become centre and half extents: min (-4, -6) and max (4, 10) give centre (0, 2)
        // and half (4, 8).
        if (const auto* arena = level->get<ArenaBounds>())
            view.arena = LevelView::Footprint{(arena->min + arena->max) / 2.0f,
                                              (arena->max - arena->min) / 2.0f};
    }
    readRunner(engine, view);
    readTarget(engine, view);
    readGun(engine, view);
    readLooseBodies(engine, view);
    return view;
}
