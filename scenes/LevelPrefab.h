#pragma once

// Builds a level template from its content: ground with a catch floor below it, the arena's
// edges (ArenaBounds on the root), the obstacles (each an Obstacle under "obstacles"), the seven
// worlds' target characters, the store's playable characters, the gun with its muzzle, laser
// sight and bullet, boxes, guards, the countdown and the dead camera, with the level model on
// the root.

#include <cstddef>
#include <memory>

#include "core/Prefab.h"
#include "scenes/WorldsContent.h"

struct Material;

// The template of level `index` of world `world`; it shares `worlds` rather than copying it.
[[nodiscard]] Prefab makeLevelPrefab(std::shared_ptr<const WorldsContent> worlds, std::size_t world,
                                     std::size_t index, std::shared_ptr<Material> stage);
