#pragma once

// On every fired bullet: decides the level by what the bullet hits first. The target
// ("president") is replaced by a dead body and the level fails; the player character ("Player")
// or a box ("box") stops the bullet and the level is complete; a player hit staggers back
// unless the level is already won.
// Anything else is passed over.
// A decisive hit takes the bullet and the laser sight away; the outcome is asked for only while
// none is under way.

#include <glm/vec3.hpp>

#include "core/AudioClip.h"
#include "core/Behaviour.h"
#include "core/Prefab.h"
#include "core/Ref.h"
#include "level_play/OutcomeReason.h"

class AudioSource;
class GameObject;

class BulletDemage : public Behaviour {
public:
    // Copied where the target stood, turned like the bullet.
    Prefab dead{"dead", [](GameObject&) {}};
    // Copied at the bullet when it hits the target or the player.
    Prefab bloodParticles{"bloodParticles", [](GameObject&) {}};
    // Left where the bullet strikes a box, turned as the bullet flew.
    Prefab impactEffect{"bulletImpact", [](GameObject&) {}};
    Ref<GameObject> Laser;
    AudioClip DeathSound;
    // The bullet going into the target's body, into the player's (who grunts) and into a box.
    AudioClip hitBodySound;
    AudioClip hitPlayerSound;
    AudioClip hitBoxSound;
    Ref<AudioSource> aud;

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Contact& contact) override;

private:
    void hitTarget(GameObject& target);
    void hitPlayer(GameObject& player);
    void hitBox();
    void playDeathSound();
    void play(const AudioClip& clip);
    void spawnBlood();
    void laserOff();
    // Which way the bullet flew into what it touched: its velocity before the step of the
    // contact (the contact itself may turn it back), else the way it faces.
    [[nodiscard]] glm::vec3 flight() const;
    // Asks for the outcome unless one is under way.
    void decide(OutcomeReason why) const;

    glm::vec3 velocityBeforeStep_{0.0f};
};
