#pragma once

// Builds a level template from its content: ground, the seven worlds' target characters, the
// store's playable characters, the gun with its muzzle, laser sight and bullet, boxes, guards,
// the countdown and the dead camera, with the level model on the root.

#include <memory>

#include "core/Prefab.h"
#include "scenes/WorldsContent.h"

struct Material;

[[nodiscard]] Prefab makeLevelPrefab(const LevelContent& level, const WorldsContent& worlds,
                                     std::shared_ptr<Material> stage);
