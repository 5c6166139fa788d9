#pragma once

// What a level shows beyond its play: the ground outside the arena, trees and lamps along its
// edges, a skyline of buildings and the world's landmark in the distance. Shapes only: nothing
// here has a collider, and nothing stands inside the arena.

#include <glm/vec2.hpp>

#include "scenes/WorldLook.h"
#include "scenes/WorldsContent.h"

class Engine;
class GameObject;

// `view`: the way the level is looked at along the ground (x, z), where the landmark stands.
void addScenery(Engine& engine, GameObject& root, const ArenaContent& arena, glm::vec2 view,
                const WorldLook& look);
