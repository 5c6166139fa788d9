/*
 * Runs the finish of a level from the player's first touch of the target. `touchTarget` sets up
 * the shared state, then starts two sequences side by side: `stop` ends the slow motion and lets
 * the target go, while `MyPunch` pushes it, raises `win`, freezes it and starts the dancing. Both
 * reach the target through references stored beforehand, and check them again after waiting
 * because the object may be gone by then.
 */
#include "combat/PlayerCollision.h"

#include <array>
#include <string>

#include "combat/ContactDamage.h"
#include "combat/RunnerController.h"
#include "core/Animator.h"
#include "core/Contact.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/RegisteredInstance.h"
#include "core/Rigidbody.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "level_play/GameplayScript_Handler.h"
#include "level_play/LevelModel_Handler.h"

Ref<PlayerCollision>& PlayerCollision::pc(const Engine& engine) {
    return classWideReference<PlayerCollision>(engine);
}

namespace {

constexpr int kDanceCount = 5;
const std::array<std::string, kDanceCount> kDances{"dance", "dance1", "dance2", "dance4", "dance5"};
constexpr float kSlowMotion = 0.4f;
constexpr float kPushFactor = 10.0f;
constexpr glm::vec3 kReleasedFacing{0.0f, 90.0f, 0.0f};

}  // namespace

void PlayerCollision::start() {
    registerInstance(pc(engine()), *this);
    // The upper bound is left out of the draw, so `ind` runs from 0 to 4 and always fits
    // `kDances`.
    ind = random().range(0, kDanceCount);
    log().info(std::to_string(ind));
}

void PlayerCollision::onCollisionEnter(const Contact& contact) {
    // `once` is never cleared here, so later touches cannot start a second pair of sequences.
    if (contact.gameObject().compareTag("president") && !once) touchTarget(contact.gameObject());
    if (contact.gameObject().compareTag("ground")) onEarth = true;
}

void PlayerCollision::touchTarget(GameObject& target) {
    Rigidbody* body = target.get<Rigidbody>();
    if (!body)
        log().error("target '" + target.path() + "' has no rigid body; it is not pushed or frozen");
    // Assigned even when there is no body, so the sequences find an empty reference rather than an
    // earlier one.
    rb = body ? Ref<Rigidbody>(*body) : Ref<Rigidbody>();
    RunnerController* runner = RunnerController::instance(engine()).get();
    if (runner && runner->moveforwd) {
        // Carried along from here on, until the release.
        target.setParent(&gameObject());
        if (body) body->setKinematic(true);
    }
    once = true;
    President = target;
    if (LevelModel_Handler* level = LevelModel_Handler::lvl(engine()).get(); level && level->laser)
        level->laser->setActive(false);
    myCollider = target;
    // Only a shot target falls; one reached in time stands and salutes.
    play(target, hitter ? "death" : "Salute");
    // `MyPunch` reads `myCollider` and `rb`, and `stop` reads `President` and `rb`, so all three
    // must be set before this point.
    startSequence(MyPunch());
    time().setTimeScale(kSlowMotion);
    startSequence(stop());
    GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get();
    if (!hitter && controller && !controller->performed)
        controller->levelFail_CompleteStatusEvent(true, OutcomeReason::Reached);
}

void PlayerCollision::play(GameObject& figure, const std::string& state) {
    if (auto* animator = figure.get<Animator>()) {
        animator->play(state);
    } else {
        log().error("figure '" + figure.path() + "' has no animator; it cannot play \"" + state +
                    "\"");
    }
}

Sequence PlayerCollision::MyPunch() {
    // The player's position, not a direction: the push follows the level's layout.
    if (myCollider) {
        // Scaled by the factor of 10, a player at (2, 0, 3) pushes with (20, 0, 30), and one at
        // the origin does not push at all.
        if (auto* body = myCollider->get<Rigidbody>())
            body->addForce(kPushFactor * gameObject().transform().position(), ForceMode::Force);
    }
    co_await seconds(1.0f);
    // From here `ContactDamage::mayHit` refuses every hit, so the player cannot be hurt during the
    // celebration.
    win = true;
    co_await seconds(1.0f);
    // `stop` made the body movable again a second earlier; this holds it still for the dance.
    if (rb) rb->setKinematic(true);
    GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get();
    if (controller && controller->buttons) controller->buttons->setActive(false);
    play(gameObject(), kDances[static_cast<std::size_t>(ind)]);
    log().info("coming here animation");
    dancework();
}

Sequence PlayerCollision::stop() {
    co_await seconds(1.0f);
    time().setTimeScale(1.0f);
    GameObject* target = President.get();
    if (!target) co_return;
    // Detached before it is turned, so the target no longer follows the player's movement.
    target->setParent(nullptr);
    if (rb) rb->setKinematic(false);
    target->transform().setRotation(Transform::fromEuler(kReleasedFacing));
    target->add<ContactDamage>();
}

void PlayerCollision::dancework() { startSequence(danceStart()); }

Sequence PlayerCollision::danceStart() {
    co_await seconds(2.0f);
    if (animations.empty()) co_return;
    // The last two entries are never drawn; with fewer than three the draw yields the first.
    const int n = static_cast<int>(animations.size());
    // With five entries the draw is from 0 to 2.
    const int i = random().range(0, n - 2);
    play(gameObject(), animations[static_cast<std::size_t>(i)]);
}
