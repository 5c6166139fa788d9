#include "scenes/GameContent.h"

#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace {

std::optional<nlohmann::json> readJson(const std::filesystem::path& file, Log& log) {
    std::ifstream in(file);
    if (!in) {
        log.error("cannot read content file " + file.string());
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        log.error("content file " + file.string() + " is not valid JSON: " + error.what());
        return std::nullopt;
    }
}

Economy readEconomy(const std::filesystem::path& file, Log& log) {
    const std::optional<nlohmann::json> json = readJson(file, log);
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
    return {readEconomy(assetsDir / "economy.json", log)};
}
