#pragma once

// The combat tuning the tests play with, fixed here so that their numbers do not move when the
// shipped content is tuned.

#include "scenes/CombatContent.h"

inline CombatContent testCombatTuning() {
    CombatContent tuning;
    tuning.runner.controller = {.runSpeed = 5.0f,
                                .acceleration = 30.0f,
                                .turnDegreesPerSecond = 720.0f,
                                .maxStamina = 100.0f,
                                .staminaPerSecond = 20.0f,
                                .rollCost = 40.0f,
                                .rollSeconds = 0.7f,
                                .groundReach = 0.15f};
    tuning.runner.maxHealth = 100.0f;
    tuning.runner.mass = 70.0f;
    tuning.targetDamage = {{"Player"}, 10.0f};
    tuning.box = {20.0f, 8.0f, {{"Player"}, 5.0f}};
    tuning.ragdoll = {6.0f, {20, 15}, {30, 25}, {80, 30}, {50, 20}, {0, 140}, {-140, 0}};
    tuning.effects = {0.5f, 4.0f, 0.05f, 40.0f};
    tuning.danceAnimations = {"dance", "dance1", "dance2", "dance4", "dance5", "dance6"};
    return tuning;
}
