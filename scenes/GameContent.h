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

    // Reads the content files of `assetsDir`. Every problem is an error line naming the file and,
    // where there is one, the entry and field; a bad entry falls back to its built-in value and
    // a missing or unreadable file to all of them (the ad build settings to none), so the game
    // still plays. Every character of the store gets a price.
    [[nodiscard]] static GameContent load(const std::filesystem::path& assetsDir, Log& log);
};
