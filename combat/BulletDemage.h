#pragma once

// On every fired bullet: decides the level by what the bullet hits first. The target
// ("president") is replaced by a dead body and the level fails; the player character ("Player")
// or a box ("box") stops the bullet and the level is complete. Anything else is passed over.
// A decisive hit takes the bullet and the laser sight away; the outcome is asked for only while
// none is under way.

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
    // The bullet going into a body (the target's or the player's) and into a box.
    AudioClip hitBodySound;
    AudioClip hitBoxSound;
    Ref<AudioSource> aud;

    void start() override;
    void onCollisionEnter(const Contact& contact) override;

private:
    void hitTarget(GameObject& target);
    void hitPlayer(GameObject& player);
    void hitBox();
    void playDeathSound();
    void play(const AudioClip& clip);
    void spawnBlood();
    void laserOff();
    // Asks for the outcome unless one is under way.
    void decide(OutcomeReason why) const;
};
