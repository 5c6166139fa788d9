#pragma once

#include <cstddef>
#include <memory>

#include "scenes/WorldsContent.h"

class Engine;

// Builds the gameplay scene of world `world` (0 to 6): the controller with the world's levels,
// the camera and light, the shared effects player, and every screen of a level attempt.
void buildWorldScene(Engine& engine, const std::shared_ptr<const WorldsContent>& worlds,
                     std::size_t world);
