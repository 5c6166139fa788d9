#pragma once

// How the runner controller moves, rolls and tires, as the level's content sets it.

struct RunnerTuning {
    float runSpeed = 0.0f;
    // Horizontal speed gained or lost per second on the way to the stick's speed.
    float acceleration = 0.0f;
    float turnDegreesPerSecond = 0.0f;
    float maxStamina = 0.0f;
    float staminaPerSecond = 0.0f;
    float rollCost = 0.0f;
    float rollSeconds = 0.0f;
    // How far below the feet the ground still counts as stood on.
    float groundReach = 0.0f;
};
