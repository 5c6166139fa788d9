#pragma once

// Everything the scenes are built from that is data rather than code.

#include <filesystem>

#include "scenes/BuildSettings.h"
#include "scenes/Economy.h"
#include "scenes/MenuContent.h"
#include "scenes/WorldsContent.h"

class Log;

struct GameContent {
    Economy economy;
    WorldsContent worlds;
    BuildSettings buildSettings;
    MenuContent menu;

    // Reads the content files of `assetsDir`. A missing or bad file gives an error line naming
    // it, and the part it holds stays empty so the game still runs.
    [[nodiscard]] static GameContent load(const std::filesystem::path& assetsDir, Log& log);
};
