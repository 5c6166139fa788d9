#include "scenes/WorldsFile.h"

#include <string>

#include "core/Log.h"
#include "scenes/JsonFile.h"

namespace {

using nlohmann::json;

GroundSpot spot(const json& value) {
    return {value.at("x").get<float>(), value.at("z").get<float>()};
}

std::vector<GroundSpot> spots(const json& list) {
    std::vector<GroundSpot> result;
    for (const json& value : list) result.push_back(spot(value));
    return result;
}

Colour colour(const json& value) {
    const auto rgb = value.get<std::vector<float>>();
    if (rgb.size() != 3)
        throw json::other_error::create(501, "a colour needs three numbers", &value);
    return {rgb[0], rgb[1], rgb[2], 1.0f};
}

LevelContent level(const json& value) {
    LevelContent result;
    result.timeAloted = value.at("timeAloted").get<float>();
    result.objective = value.at("objective").get<std::string>();
    result.briefing = value.at("briefing").get<std::string>();
    result.cutSceneDuration = value.at("cutSceneDuration").get<float>();
    result.check = value.at("check").get<bool>();
    const json& gun = value.at("gun");
    result.gun = {spot(gun), gun.at("min").get<float>(), gun.at("max").get<float>()};
    result.target = spot(value.at("target"));
    result.spawn = spot(value.at("spawn"));
    result.boxes = spots(value.at("boxes"));
    result.guards = spots(value.at("guards"));
    return result;
}

WorldsContent parse(const json& root) {
    WorldsContent content;
    for (const json& figure : root.at("characters")) {
        content.characters.push_back(
            {figure.at("name").get<std::string>(), colour(figure.at("colour"))});
    }
    for (const json& target : root.at("targets"))
        content.targets.push_back(colour(target.at("colour")));
    for (const json& world : root.at("worlds")) {
        WorldContent& added = content.worlds.emplace_back();
        added.name = world.at("name").get<std::string>();
        for (const json& value : world.at("levels")) added.levels.push_back(level(value));
    }
    return content;
}

}  // namespace

WorldsContent readWorldsFile(const std::filesystem::path& file, Log& log) {
    const std::optional<json> root = readJsonFile(file, log);
    if (!root) return {};
    try {
        return parse(*root);
    } catch (const json::exception& error) {
        log.error("content file " + file.string() + " is not a valid worlds file: " + error.what());
        return {};
    }
}
