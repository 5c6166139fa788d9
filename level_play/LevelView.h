#pragma once

// A read-only picture of the level being played, made fresh each time it is asked for: where the
// player, the target, the gun, the boxes and the obstacles are, the arena, the clock, the phase
// and the outcome. The autoplay player plans from it alone and `print-level` prints it. Ground
// spots are (x, z).

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "level_play/LevelPhase.h"
#include "level_play/OutcomeReason.h"

struct LevelView {
    // An axis-aligned footprint on the ground.
    struct Footprint {
        glm::vec2 middle{0.0f};
        glm::vec2 halfExtents{0.0f};
    };

    struct Obstacle {
        Footprint footprint;
        bool blocksPeople = true;
        bool blocksBullets = true;
    };

    struct Gun {
        glm::vec3 muzzle{0.0f};
        // Unit length: the way its bullet flies.
        glm::vec3 direction{-1.0f, 0.0f, 0.0f};
        // The delay after the play phase starts within which it fires, seconds of game time.
        float earliestFire = 0.0f;
        float latestFire = 0.0f;
    };

    // How the player's character moves, from the level's content.
    struct Runner {
        float radius = 0.0f;
        float runSpeed = 0.0f;
        float acceleration = 0.0f;
        // Extra speed of a roll's dash, its delay and length.
        float dashSpeed = 0.0f;
        float dashDelay = 0.0f;
        float dashSeconds = 0.0f;
        float stamina = 0.0f;
        float maxStamina = 0.0f;
        float staminaPerSecond = 0.0f;
        float rollCost = 0.0f;
        // How long a roll lasts (no stamina comes back meanwhile).
        float rollSeconds = 0.0f;
        bool rolling = false;
        bool grounded = false;
    };

    struct Bullet {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
    };

    // False outside a gameplay scene: then nothing else holds.
    bool inLevel = false;
    // World and level index, both from 0.
    int world = 0;
    int level = 0;
    LevelPhase phase = LevelPhase::Loading;
    OutcomeReason outcome = OutcomeReason::None;
    float timeLeft = 0.0f;
    // The countdown has run out and offers extra time for a video.
    bool extraTimeOffered = false;
    float playSeconds = 0.0f;

    std::optional<glm::vec2> player;
    glm::vec2 playerVelocity{0.0f};
    // The way the player's character faces, unit length on the ground.
    glm::vec2 playerFacing{0.0f, 1.0f};
    std::optional<glm::vec2> target;
    float targetRadius = 0.0f;
    std::optional<Gun> gun;
    std::optional<Bullet> bullet;
    Runner runner;
    std::vector<Footprint> boxes;
    std::vector<Obstacle> obstacles;
    // The rectangle the level is played in, when the level has one.
    std::optional<Footprint> arena;
};
