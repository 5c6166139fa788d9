#pragma once

// The game's scenes in build order. Scene 0 is the main menu; it brings the managers that stay
// alive from launch to the end of the app.

#include <memory>

#include "core/BuildList.h"
#include "scenes/GameContent.h"

[[nodiscard]] BuildList makeGameBuildList(std::shared_ptr<const GameContent> content);
