#include "scenes/GameContent.h"

#include <optional>
#include <string>

#include "core/Log.h"
#include "scenes/BuildSettingsFile.h"
#include "scenes/JsonFile.h"
#include "scenes/WorldsFile.h"

namespace {

Economy readEconomy(const std::filesystem::path& file, Log& log) {
    const std::optional<nlohmann::json> json = readJsonFile(file, log);
    if (!json) return {};
    try {
        return {json->at("rewardPerLevels").get<std::vector<int>>(),
                json->at("costOfProduct").get<std::vector<int>>()};
    } catch (const nlohmann::json::exception& error) {
        log.error("content file " + file.string() + " has a bad table: " + error.what());
        return {};
    }
}

}  // namespace

GameContent GameContent::load(const std::filesystem::path& assetsDir, Log& log) {
    return {readEconomy(assetsDir / "economy.json", log),
            readWorldsFile(assetsDir / "worlds.json", log),
            loadBuildSettings(assetsDir / "build_settings.json", log)};
}
