/*
 * Chooses what a bullet's collision does by the tag of the object it touches: target, player or
 * box, with other tags ignored. Each of the three handlers plays a sound, spawns an effect,
 * deactivates the bullet and reports its reason through decide(). fixedUpdate() feeds flight(),
 * which gives the player's stagger and the box's sparks their direction. Where a level handler is
 * absent, the step that needs it is skipped.
 */
#include "combat/BulletDemage.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/PlayerCollision.h"
#include "combat/Ragdoll.h"
#include "combat/RunnerController.h"
#include "core/AudioSource.h"
#include "core/Contact.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Rigidbody.h"
#include "level_play/GameplayScript_Handler.h"
#include "level_play/LevelModel_Handler.h"

void BulletDemage::start() {
    if (GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get())
        aud = controller->aud;
}

// By the time onCollisionEnter() runs, the impact may have changed the body's velocity, so the one
// from before the step is kept.
void BulletDemage::fixedUpdate() {
    if (const auto* body = gameObject().get<Rigidbody>()) velocityBeforeStep_ = body->velocity();
}

glm::vec3 BulletDemage::flight() const {
    const glm::vec3 across{velocityBeforeStep_.x, 0.0f, velocityBeforeStep_.z};
    // At 0.1 or less along the ground the speed shows no clear direction, and the forward axis
    // stands in. The velocity is not normalised: (3, -4, 0) gives (3, 0, 0).
    return glm::length(across) > 0.1f ? across : gameObject().transform().forward();
}

void BulletDemage::onCollisionEnter(const Contact& contact) {
    GameObject& touched = contact.gameObject();
    if (touched.compareTag("president")) {
        hitTarget(touched);
    } else if (touched.compareTag("Player")) {
        hitPlayer(touched);
    } else if (touched.compareTag("box")) {
        hitBox();
    }
}

void BulletDemage::hitTarget(GameObject& target) {
    if (LevelModel_Handler* level = LevelModel_Handler::lvl(engine()).get()) level->cameraChange();
    play(hitBodySound);
    playDeathSound();
    laserOff();
    // hitPlayer() reads this flag, so a player touched after the target was hit does not report a
    // block.
    if (PlayerCollision* handler = PlayerCollision::pc(engine()).get()) handler->hitter = true;
    spawnBlood();
    leaveDeadBody(dead, target, gameObject().transform().rotation());
    gameObject().setActive(false);
    decide(OutcomeReason::Shot);
}

void BulletDemage::hitPlayer(GameObject& player) {
    play(hitPlayerSound);
    playDeathSound();
    spawnBlood();
    gameObject().setActive(false);
    // A winner already dancing keeps dancing: a late shot does not throw them about. Once the
    // bullet is gone, so that the stagger does not see it behind the player.
    const GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get();
    const bool wonAlready = controller && controller->phase() == LevelPhase::Won;
    if (auto* runner = player.get<RunnerController>(); runner && !wonAlready)
        runner->stagger(flight());
    PlayerCollision* handler = PlayerCollision::pc(engine()).get();
    if (!(handler && handler->hitter)) decide(OutcomeReason::BlockedByPlayer);
    laserOff();
}

void BulletDemage::hitBox() {
    play(hitBoxSound);
    // Turned by the flight, not by the bullet's own spin, so the sparks fly back out of the box.
    const glm::vec3 heading = flight();
    // The yaw that turns +z towards the heading: (1, 0, 0) gives atan2(1, 0), a quarter turn about
    // y.
    const glm::quat turned = glm::angleAxis(std::atan2(heading.x, heading.z), glm::vec3(0, 1, 0));
    engine().instantiate(impactEffect, gameObject().transform().position(), turned);
    gameObject().setActive(false);
    decide(OutcomeReason::BlockedByBox);
    laserOff();
}

void BulletDemage::playDeathSound() { play(DeathSound); }

void BulletDemage::play(const AudioClip& clip) {
    if (aud) aud->playOneShot(clip);
}

void BulletDemage::spawnBlood() {
    const Transform& bullet = gameObject().transform();
    engine().instantiate(bloodParticles, bullet.position(), bullet.rotation());
}

void BulletDemage::laserOff() {
    if (Laser) Laser->setActive(false);
}

void BulletDemage::decide(OutcomeReason why) const {
    GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get();
    // Once `performed` is set the outcome stands, and a later hit reports nothing more.
    if (controller && !controller->performed)
        controller->levelFail_CompleteStatusEvent(reasonWins(why), why);
}
