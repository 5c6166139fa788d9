#include "combat/BulletDemage.h"

#include <algorithm>

#include "combat/PlayerCollision.h"
#include "combat/Ragdoll.h"
#include "core/Animator.h"
#include "core/AudioSource.h"
#include "core/Contact.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "level_play/GameplayScript_Handler.h"
#include "level_play/LevelModel_Handler.h"

void BulletDemage::start() {
    if (GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get())
        aud = controller->aud;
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
    if (PlayerCollision* handler = PlayerCollision::pc(engine()).get()) handler->hitter = true;
    spawnBlood();
    leaveDeadBody(dead, target, gameObject().transform().rotation());
    gameObject().setActive(false);
    decide(OutcomeReason::Shot);
}

void BulletDemage::hitPlayer(GameObject& player) {
    play(hitBodySound);
    // The player takes the hit: a flinch, which the next move or dance takes over from.
    auto* animator = player.get<Animator>();
    if (animator && std::ranges::find(animator->states(), "Flinch") != animator->states().end())
        animator->play("Flinch");
    playDeathSound();
    spawnBlood();
    gameObject().setActive(false);
    PlayerCollision* handler = PlayerCollision::pc(engine()).get();
    if (!(handler && handler->hitter)) decide(OutcomeReason::BlockedByPlayer);
    laserOff();
}

void BulletDemage::hitBox() {
    play(hitBoxSound);
    const Transform& bullet = gameObject().transform();
    engine().instantiate(impactEffect, bullet.position(), bullet.rotation());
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
    if (controller && !controller->performed)
        controller->levelFail_CompleteStatusEvent(reasonWins(why), why);
}
