/*
 * Adds the components that make a bare figure a player or a target, taking their numbers from
 * CombatContent. addCharacterVisual gives the figure its model, and equipPlayer or equipTarget
 * then adds body, animation states and gameplay components. addContactDamage serves the target
 * here and can configure other objects the same way.
 */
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
#include "core/GameObject.h"
#include "core/Rigidbody.h"
#include "core/Visual.h"
#include "scenes/RagdollPrefab.h"
#include "services/GameClips.h"

namespace {

// The target is heavier than the player: a touch does not knock it over the level.
constexpr float kTargetMassFactor = 1.2f;
// Across the shoulders with the arms, for what a figure's size is used for.
constexpr float kFigureWidth = 0.8f;

}  // namespace

Visual& addCharacterVisual(GameObject& figure, const FigureContent& character) {
    auto material = paint(character.colour);
    const float height = character.look.shape.build.height;
    // Only the height follows the build; a figure of build width 1.3 still gets a size 0.8 across
    // and deep.
    auto& visual = figure.add<Visual>(VisualShape::Figure,
                                      glm::vec3(kFigureWidth, height, kFigureWidth), material);
    visual.character = makeCharacterModel(character.look);
    return visual;
}

void equipPlayer(GameObject& figure, const CombatContent& content, const FigureContent& character) {
    const RunnerContent& tuning = content.runner;
    auto& body = figure.add<Rigidbody>();
    body.setMass(tuning.mass);
    body.setFreezeRotation(true);

    // The finishing dances come from the level's list; the five of the dance table always.
    std::vector<std::string> states{"Idle",   "Run",    "Roll",   "dance",  "dance1",
                                    "dance2", "dance4", "dance5", "Stagger"};
    // A dance already among the nine states is not added twice: a list of "dance1" and "spin" adds
    // only "spin", making ten.
    for (const std::string& dance : content.danceAnimations) {
        if (std::find(states.begin(), states.end(), dance) == states.end()) states.push_back(dance);
    }
    figure.add<Animator>(std::move(states));
    auto& health = figure.add<CharacterHealth>();
    health.maxHealth = tuning.maxHealth;
    // The body left by a fall is prepared now, from the same character, so it matches the figure
    // it replaces.
    health.deadBody = makeDeadBodyPrefab(character, content.ragdoll, DeadBodyKind::Fallen);

    figure.add<RunnerController>().tuning = tuning.controller;
    figure.add<AudioSource>().playOnAwake = false;
    auto& sounds = figure.add<RunnerSounds>();
    sounds.walkStep = GameClips::FootstepWalk;
    sounds.runStep = GameClips::FootstepRun;
    sounds.rollSound = GameClips::Roll;

    // The same list went into the Animator above, so any dance named here has its state there.
    figure.add<PlayerCollision>().animations = content.danceAnimations;
}

void equipTarget(GameObject& figure, const CombatContent& content) {
    auto& body = figure.add<Rigidbody>();
    // A runner of 70 kg gives a target of 84 kg.
    body.setMass(content.runner.mass * kTargetMassFactor);
    body.setFreezeRotation(true);
    figure.add<Animator>(std::vector<std::string>{"Idle", "death", "Salute"});
    addContactDamage(figure, content.targetDamage);
    // Needs the component addContactDamage has just added. The mark is set here and not in that
    // function because it is for the target alone.
    figure.get<ContactDamage>()->itspresident = true;
}

void addContactDamage(GameObject& object, const ContactDamageContent& content) {
    auto& damage = object.add<ContactDamage>();
    damage.useCollisions = true;
    damage.tags = content.tags;
    damage.damage = content.damage;
}
