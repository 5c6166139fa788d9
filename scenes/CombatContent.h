#pragma once

// The tuning of the characters, ragdolls and effects as the "combat" part of assets/worlds.json
// gives it, shared by every level. Values left at 0 (the file's part is bad) keep the player
// standing still: the error line says why.

#include <string>
#include <vector>

#include "combat/RunnerTuning.h"

struct RunnerContent {
    RunnerTuning controller;
    float maxHealth = 0.0f;
    float mass = 0.0f;
};

// A contact-damage component as a level object carries it.
struct ContactDamageContent {
    std::vector<std::string> tags;
    float damage = 0.0f;
};

// The boxes that stop the bullet: drag makes a pushed box stop soon after the player does.
struct BoxContent {
    float mass = 0.0f;
    float drag = 0.0f;
    ContactDamageContent damage;
};

struct ConeLimit {
    float swingDegrees = 0.0f;
    float twistDegrees = 0.0f;
};

struct HingeLimit {
    float lowDegrees = 0.0f;
    float highDegrees = 0.0f;
};

struct RagdollContent {
    float partMass = 0.0f;
    ConeLimit spine;
    ConeLimit neck;
    ConeLimit shoulder;
    ConeLimit hip;
    HingeLimit elbow;
    HingeLimit knee;
};

struct EffectsContent {
    // Lifetime of each blood spurt; 0 keeps the first for good.
    float bloodDeadTime = 0.0f;
    float flashIntensity = 0.0f;
    float flashDelay = 0.0f;
    float flashDown = 0.0f;
};

struct CombatContent {
    RunnerContent runner;
    ContactDamageContent targetDamage;
    BoxContent box;
    RagdollContent ragdoll;
    EffectsContent effects;
    // The states the player's finishing dances are drawn from.
    std::vector<std::string> danceAnimations;
};
