#pragma once

// The worlds and their levels as assets/worlds.json describes them. Positions are on the ground
// plane (x, z); the gun fires along negative x, so a level puts its target on the gun's line.

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "core/CharacterLook.h"
#include "core/ui/Colour.h"
#include "level_play/Obstacle.h"
#include "scenes/CombatContent.h"

struct GroundSpot {
    float x = 0.0f;
    float z = 0.0f;
};

struct GunContent {
    GroundSpot at;
    float min = 3.0f;
    float max = 5.0f;
};

// A wall, a parked car, a fence...: `size` is its width (x), height and depth (z), standing on
// the ground with the middle of its footprint at `at`.
struct ObstacleContent {
    ObstacleKind kind = ObstacleKind::Wall;
    GroundSpot at;
    glm::vec3 size{1.0f};
};

// The rectangle the level is played in; its edges stop people. The default is the ground of the
// levels that name no arena.
struct ArenaContent {
    GroundSpot min{-40.0f, -15.0f};
    GroundSpot max{40.0f, 15.0f};
};

struct LevelContent {
    float timeAloted = 60.0f;
    std::string objective;
    std::string briefing;
    // 0: the level opens with its objective, no cut scene.
    float cutSceneDuration = 0.0f;
    bool check = false;
    GunContent gun;
    GroundSpot target;
    GroundSpot spawn;
    std::vector<GroundSpot> boxes;
    std::vector<GroundSpot> guards;
    // Posts that take the contact damage off the boxes that bump into them.
    std::vector<GroundSpot> destroyers;
    ArenaContent arena;
    std::vector<ObstacleContent> obstacles;
};

struct WorldContent {
    std::string name;
    std::vector<LevelContent> levels;
};

struct FigureContent {
    std::string name;
    // The suit's: of the dead body it leaves, and of its look's shirt unless the look says.
    Colour colour;
    CharacterLook look = plainLook(colour);
};

struct WorldsContent {
    // The store's characters, in store order.
    std::vector<FigureContent> characters;
    // One target character per world, in world order, each named after its world.
    std::vector<FigureContent> targets;
    // How the levels' guards and the sniper behind the gun look.
    FigureContent guard{"guard", {0.25f, 0.3f, 0.25f, 1.0f}};
    FigureContent sniper{"sniper", {0.3f, 0.33f, 0.22f, 1.0f}};
    std::vector<WorldContent> worlds;
    CombatContent combat;
};
