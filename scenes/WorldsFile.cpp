#include "scenes/WorldsFile.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/ContentFile.h"
#include "core/ContentPlace.h"
#include "core/ContentValue.h"
#include "scenes/CombatContentReader.h"

namespace {

using Value = ContentValue<nlohmann::json>;

// Stands in for a bad character or target, so that the others keep their places.
constexpr Colour kStandIn{0.5f, 0.5f, 0.5f, 1.0f};

GroundSpot spot(const Value& value) {
    return {value.field("x").number<float>(), value.field("z").number<float>()};
}

Colour colour(const Value& value) {
    const auto rgb = value.list("numbers", [](const Value& part) { return part.number<float>(); });
    if (rgb.size() != 3) value.fail("three numbers (red, green, blue)");
    return {rgb[0], rgb[1], rgb[2], 1.0f};
}

LevelContent level(const Value& value) {
    LevelContent result;
    result.timeAloted = value.field("timeAloted").number<float>();
    result.objective = value.field("objective").text();
    result.briefing = value.field("briefing").text();
    result.cutSceneDuration = value.field("cutSceneDuration").number<float>();
    result.check = value.field("check").flag();
    const Value gun = value.field("gun");
    result.gun = {spot(gun), gun.field("min").number<float>(), gun.field("max").number<float>()};
    result.target = spot(value.field("target"));
    result.spawn = spot(value.field("spawn"));
    result.boxes = value.field("boxes").list("ground spots", spot);
    result.guards = value.field("guards").list("ground spots", spot);
    if (const auto destroyers = value.find("destroyers"))
        result.destroyers = destroyers->list("ground spots", spot);
    return result;
}

// A world whose name is bad keeps its levels; a bad level is left out.
WorldContent world(const Value& value, const ContentPlace& file, std::size_t index, Log& log) {
    WorldContent result;
    const std::string position = "world " + std::to_string(index);
    const ContentPlace unnamed = file.within(position);
    if (!unnamed.read(log, [&] { value.expectObject(); })) return result;
    unnamed.read(log, [&] { result.name = value.field("name").text(); });
    const ContentPlace place =
        result.name.empty() ? unnamed : file.within(position + " \"" + result.name + "\"");
    place.read(log, [&] {
        const std::vector<Value> levels = value.field("levels").entries("levels");
        for (std::size_t i = 0; i < levels.size(); ++i) {
            place.within("level " + std::to_string(i)).read(log, [&] {
                result.levels.push_back(level(levels[i]));
            });
        }
    });
    return result;
}

// The entries of the root's list `key`, each read by `read`; a bad one stays `standIn`, so that
// the others keep their places.
template <class T, class Read>
std::vector<T> placedEntries(const Value& root, const char* key, const char* entry,
                             const T& standIn, Read read, const ContentPlace& file, Log& log) {
    std::vector<T> result;
    file.read(log, [&] {
        const std::vector<Value> values = root.field(key).entries(key);
        for (std::size_t i = 0; i < values.size(); ++i) {
            T& added = result.emplace_back(standIn);
            file.within(std::string(entry) + " " + std::to_string(i)).read(log, [&] {
                added = read(values[i]);
            });
        }
    });
    return result;
}

WorldsContent parse(const Value& root, const ContentPlace& file, Log& log) {
    WorldsContent content;
    content.characters = placedEntries(
        root, "characters", "character", FigureContent{"", kStandIn},
        [](const Value& value) {
            return FigureContent{value.field("name").text(), colour(value.field("colour"))};
        },
        file, log);
    content.targets = placedEntries(
        root, "targets", "target", kStandIn,
        [](const Value& value) { return colour(value.field("colour")); }, file, log);
    file.read(log, [&] { content.combat = readCombatContent(root.field("combat")); });
    file.read(log, [&] {
        const std::vector<Value> worlds = root.field("worlds").entries("worlds");
        for (std::size_t i = 0; i < worlds.size(); ++i)
            content.worlds.push_back(world(worlds[i], file, i, log));
    });
    return content;
}

}  // namespace

WorldsContent readWorldsFile(const std::filesystem::path& file, Log& log) {
    const std::optional<nlohmann::json> root = readContentFile<nlohmann::json>(file, log);
    if (!root) return {};
    return parse(Value(*root), ContentPlace(file), log);
}
