#include "scenes/CharacterSetup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/CharacterHealth.h"
#include "combat/ContactDamage.h"
#include "combat/PlayerCollision.h"
#include "combat/RunnerController.h"
#include "combat/RunnerSounds.h"
#include "core/Animator.h"
#include "core/AudioSource.h"
#include "core/GameClips.h"
#include "core/GameObject.h"
#include "core/Rigidbody.h"
#include "scenes/RagdollPrefab.h"

namespace {

// The target is heavier than the player: a touch does not knock it over the level.
constexpr float kTargetMassFactor = 1.2f;

}  // namespace

void equipPlayer(GameObject& figure, const CombatContent& content, Colour colour) {
    const RunnerContent& tuning = content.runner;
    auto& body = figure.add<Rigidbody>();
    body.setMass(tuning.mass);
    body.setFreezeRotation(true);

    // The finishing dances come from the level's list; the five of the dance table always.
    std::vector<std::string> states{"Idle",   "Run",    "Roll",   "dance",  "dance1",
                                    "dance2", "dance4", "dance5", "Flinch"};
    for (const std::string& dance : content.danceAnimations) {
        if (std::find(states.begin(), states.end(), dance) == states.end()) states.push_back(dance);
    }
    figure.add<Animator>(std::move(states));
    auto& health = figure.add<CharacterHealth>();
    health.maxHealth = tuning.maxHealth;
    health.deadBody = makeDeadBodyPrefab(colour, content.ragdoll, DeadBodyKind::Fallen);

    figure.add<RunnerController>().tuning = tuning.controller;
    figure.add<AudioSource>().playOnAwake = false;
    auto& sounds = figure.add<RunnerSounds>();
    sounds.walkStep = GameClips::FootstepWalk;
    sounds.runStep = GameClips::FootstepRun;
    sounds.rollSound = GameClips::Roll;

    figure.add<PlayerCollision>().animations = content.danceAnimations;
}

void equipTarget(GameObject& figure, const CombatContent& content) {
    auto& body = figure.add<Rigidbody>();
    body.setMass(content.runner.mass * kTargetMassFactor);
    body.setFreezeRotation(true);
    figure.add<Animator>(std::vector<std::string>{"Idle", "death", "Salute"});
    addContactDamage(figure, content.targetDamage);
    figure.get<ContactDamage>()->itspresident = true;
}

void addContactDamage(GameObject& object, const ContactDamageContent& content) {
    auto& damage = object.add<ContactDamage>();
    damage.useCollisions = true;
    damage.tags = content.tags;
    damage.damage = content.damage;
}
