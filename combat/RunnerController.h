#pragma once

// The player character's controller: runs with the movement stick (world axes: the stick's x
// along the world's x, its y along the world's z), turns to face where it runs, falls, stands on
// the ground, slides along walls and pushes loose bodies, all through its dynamic Rigidbody. The
// roll control starts a roll when the character stands on the ground, is not rolling already and
// has the stamina for it; stamina comes back over time. An accepted roll also starts the dash:
// from 0.1 s to 1.1 s after it the character is driven straight ahead, and a target it touches
// then is carried along. The stick and the roll only count in the level's play phase.
//
// A bullet taken (stagger) throws the character back the way the bullet flew: it plays
// "Stagger", is carried back a step or two, short of whatever stands behind it, and turns to face
// the shot; when the stagger has played out it stands idle again, or takes up the dance it was
// in.
//
// The registered runner (`instance`) is the player character of the level being played.

#include <glm/vec3.hpp>
#include <string>

#include "combat/RunnerTuning.h"
#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/Sequence.h"

class Animator;
class CharacterHealth;
class Rigidbody;

class RunnerController : public Behaviour {
public:
    static Ref<RunnerController>& instance(const Engine& engine);

    // The dash of a roll: it starts this long after the roll and lasts this long, driving the
    // character ahead by this factor times each step's smoothed frame time.
    static constexpr float kDashDelay = 0.1f;
    static constexpr float kDashSeconds = 1.0f;
    static constexpr float kDashDriveFactor = 5.0f;

    RunnerTuning tuning;
    // Strafing: runs where the stick points but keeps facing the way it faces.
    bool strafe = false;

    bool moveforwd = false;
    float stamina = 0.0f;
    bool grounded = false;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    // A roll request; accepted or not as the rule above says.
    void roll();
    Sequence forceadd();
    [[nodiscard]] bool rolling() const;

    // The character is hit by a bullet flying along `heading` (its way over the ground counts).
    void stagger(glm::vec3 heading);
    [[nodiscard]] bool staggering() const;

private:
    // The level is in its play phase, the only one in which the player moves.
    [[nodiscard]] bool inPlay() const;
    [[nodiscard]] bool canAct() const;
    void probeGround();
    void run(float seconds);
    void faceTravel(glm::vec3 travel, float seconds);
    void playLocomotion(bool moving);
    // The speed the stagger carries the body back at this moment; 0 once it has stopped.
    [[nodiscard]] float staggerSpeed() const;

    Ref<Rigidbody> body_;
    Ref<Animator> animator_;
    Ref<CharacterHealth> health_;
    double rollEndsAt_ = -1.0;
    double staggeredAt_ = -1.0;
    double staggerEndsAt_ = -1.0;
    glm::vec3 staggerHeading_{0.0f};
    float staggerStartSpeed_ = 0.0f;
    // The level's state (a dance) the stagger cut into, played again after it.
    std::string interrupted_;
};
