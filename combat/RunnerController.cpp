#include "combat/RunnerController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>

#include "combat/CharacterHealth.h"
#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/HumanoidClips.h"
#include "core/InputSource.h"
#include "core/Log.h"
#include "core/PhysicsWorld.h"
#include "core/RegisteredInstance.h"
#include "core/Rigidbody.h"
#include "core/Time.h"
#include "level_play/GameplayScript_Handler.h"

Ref<RunnerController>& RunnerController::instance(const Engine& engine) {
    return classWideReference<RunnerController>(engine);
}

namespace {

// A stick this far off centre is held; less is a resting thumb.
constexpr float kStickDeadZone = 0.1f;
// The ground probe starts this far above the feet, inside the character's own body.
constexpr float kProbeLift = 0.1f;

// A stagger starts at this speed and slows to a stop over this time: about 0.45 m, two steps.
constexpr float kStaggerSpeed = 1.5f;
constexpr float kStaggerCarrySeconds = 0.6f;
// What stands behind is looked for at chest height, and the body stops this far short of it.
constexpr float kStaggerLookHeight = 1.0f;
constexpr float kStaggerClearance = 0.6f;

const std::string kRoll = "Roll";
const std::string kRun = "Run";
const std::string kIdle = "Idle";
const std::string kStagger = "Stagger";

// The states the controller plays itself (or none yet); any other is a dance or a pose of the
// level's, which the stick does not override.
bool isOwnState(const std::string& state) {
    return state.empty() || state == kIdle || state == kRun || state == kRoll || state == kStagger;
}

}  // namespace

void RunnerController::start() {
    registerInstance(instance(engine()), *this);
    if (auto* rigidbody = gameObject().get<Rigidbody>()) body_ = *rigidbody;
    if (auto* animator = gameObject().get<Animator>()) animator_ = *animator;
    if (auto* health = gameObject().get<CharacterHealth>()) health_ = *health;
    stamina = tuning.maxStamina;
    if (!body_)
        log().error("runner '" + gameObject().path() + "' has no rigid body; it cannot move");
}

bool RunnerController::inPlay() const {
    // A runner outside a level (a test's) is always in play.
    GameplayScript_Handler* controller = GameplayScript_Handler::gsh(engine()).get();
    return !controller || controller->phase() == LevelPhase::Play;
}

bool RunnerController::canAct() const { return inPlay() && !(health_ && health_->dead()); }

bool RunnerController::rolling() const { return time().time() < rollEndsAt_; }

void RunnerController::update() {
    if (input().rollPressed() && canAct()) roll();
    if (!rolling())
        stamina =
            std::min(tuning.maxStamina, stamina + tuning.staminaPerSecond * time().deltaTime());
}

void RunnerController::roll() {
    log().info("StopeMove");
    if (!grounded || rolling() || stamina < tuning.rollCost) return;
    if (animator_) animator_->play(kRoll);
    startSequence(forceadd());
    stamina -= tuning.rollCost;
    rollEndsAt_ = time().time() + tuning.rollSeconds;
}

Sequence RunnerController::forceadd() {
    co_await seconds(kDashDelay);
    moveforwd = true;
    co_await seconds(kDashSeconds);
    moveforwd = false;
}

bool RunnerController::staggering() const { return time().time() < staggerEndsAt_; }

void RunnerController::stagger(glm::vec3 heading) {
    heading.y = 0.0f;
    if (glm::length(heading) < 1e-4f) return;
    staggerHeading_ = glm::normalize(heading);
    // A roll under way ends: the hit takes the body.
    stopAllSequences();
    moveforwd = false;
    rollEndsAt_ = -1.0;
    const double now = time().time();
    staggeredAt_ = now;
    const AnimationClip* clip = humanoidClip(kStagger);
    staggerEndsAt_ = now + (clip ? clip->duration : kStaggerCarrySeconds);
    // Slowing evenly, the body travels half its start speed times the carry.
    float room = kStaggerSpeed * kStaggerCarrySeconds / 2.0f;
    const glm::vec3 chest =
        gameObject().transform().position() + glm::vec3(0, kStaggerLookHeight, 0);
    if (const auto behind = physics().raycast(chest, staggerHeading_))
        room = std::clamp(behind->distance - kStaggerClearance, 0.0f, room);
    staggerStartSpeed_ = 2.0f * room / kStaggerCarrySeconds;
    if (!animator_ || std::ranges::find(animator_->states(), kStagger) == animator_->states().end())
        return;
    // A dance the hit cut into comes back after it; the controller's own states follow the stick.
    const std::string& was = animator_->currentState();
    interrupted_ = isOwnState(was) ? std::string() : was;
    animator_->play(kStagger);
}

float RunnerController::staggerSpeed() const {
    const auto since = static_cast<float>(time().time() - staggeredAt_);
    if (staggeredAt_ < 0.0 || since >= kStaggerCarrySeconds) return 0.0f;
    return staggerStartSpeed_ * (1.0f - since / kStaggerCarrySeconds);
}

void RunnerController::fixedUpdate() {
    probeGround();
    if (moveforwd) {
        // Straight onto the transform, not through the body's velocity.
        gameObject().transform().translate(
            {0.0f, 0.0f, kDashDriveFactor * time().smoothDeltaTime()});
    }
    run(Engine::kPhysicsStepSeconds);
}

void RunnerController::probeGround() {
    const glm::vec3 feet = gameObject().transform().position();
    const auto below = physics().raycast(feet + glm::vec3(0.0f, kProbeLift, 0.0f), {0, -1, 0});
    grounded = below && below->distance <= kProbeLift + tuning.groundReach;
}

void RunnerController::run(float seconds) {
    if (!body_) return;
    const bool hit = staggering();
    glm::vec2 stick = canAct() && !hit ? input().move() : glm::vec2(0.0f);
    const float held = glm::length(stick);
    if (held < kStickDeadZone) stick = glm::vec2(0.0f);
    if (held > 1.0f) stick /= held;
    const glm::vec3 wanted = hit ? staggerHeading_ * staggerSpeed()
                                 : glm::vec3(stick.x, 0.0f, stick.y) * tuning.runSpeed;

    const glm::vec3 velocity = body_->velocity();
    glm::vec3 horizontal{velocity.x, 0.0f, velocity.z};
    const glm::vec3 change = wanted - horizontal;
    const float reach = tuning.acceleration * seconds;
    const float needed = glm::length(change);
    horizontal += needed <= reach ? change : change * (reach / needed);

    if (hit) {
        faceTravel(-staggerHeading_, seconds);
    } else if (strafe) {
        log().info("StopeMove");
    } else if (glm::length(stick) > 0.0f) {
        faceTravel(wanted, seconds);
    }
    body_->setVelocity({horizontal.x, velocity.y, horizontal.z});
    playLocomotion(glm::length(stick) > 0.0f);
}

void RunnerController::faceTravel(glm::vec3 travel, float seconds) {
    Transform& transform = gameObject().transform();
    const glm::quat facing =
        glm::angleAxis(std::atan2(travel.x, travel.z), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat now = transform.rotation();
    // Clamped: rounding can put the cosine a hair above 1.
    const float cosine = std::min(1.0f, std::abs(glm::dot(now, facing)));
    const float angle = 2.0f * std::acos(cosine);
    const float step = glm::radians(tuning.turnDegreesPerSecond) * seconds;
    transform.setRotation(angle <= step ? facing : glm::slerp(now, facing, step / angle));
}

void RunnerController::playLocomotion(bool moving) {
    Animator* animator = animator_.get();
    if (!animator || rolling() || staggering()) return;
    // Only over its own states: a dance or a fall played by the level stays.
    const std::string& current = animator->currentState();
    if (current == kStagger && !interrupted_.empty()) {
        animator->play(std::exchange(interrupted_, {}));
        return;
    }
    if (!isOwnState(current)) return;
    const std::string& wanted = moving ? kRun : kIdle;
    if (current != wanted) animator->play(wanted);
}
