#include "scenes/WorldsFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "core/ContentFields.h"
#include "core/ContentFile.h"
#include "core/ContentPlace.h"
#include "core/ContentValue.h"
#include "scenes/BuiltInContent.h"
#include "scenes/CharacterLookReader.h"
#include "scenes/CombatContentReader.h"

namespace {

using Value = ContentValue<nlohmann::json>;

// Stands in for a bad character or target, so that the others keep their places.
constexpr Colour kStandIn{0.5f, 0.5f, 0.5f, 1.0f};

// Far beyond any level's ground, and within what the physics handles precisely.
constexpr float kFarthestMetres = 1000.0f;
// An hour's countdown, ten minutes of cut scene or of waiting for the gun: more is a typo.
constexpr float kLongestCountdown = 3600.0f;
constexpr float kLongestWait = 600.0f;
// Thinner obstacles would let a rolling character through; smaller arenas leave no room to play.
constexpr float kThinnest = 0.1f;
constexpr float kSmallestArena = 4.0f;
// The bullet flies at 1.2 m with a radius of 0.15 m: a low wall must stay below it.
constexpr float kLowWallHighest = 0.9f;

using Fields = ContentFields<nlohmann::json>;

float metres(const Value& value) {
    return value.numberFrom(-kFarthestMetres, kFarthestMetres, "metres");
}

GroundSpot spot(const Value& value) { return {metres(value.field("x")), metres(value.field("z"))}; }

void readSpot(const Fields& fields, GroundSpot& into) {
    fields.number("x", into.x, -kFarthestMetres, kFarthestMetres, "metres");
    fields.number("z", into.z, -kFarthestMetres, kFarthestMetres, "metres");
}

// A character, a target or the guard, named `name`: the colour of its suit, and its look if it
// has one.
FigureContent figure(const Value& value, std::string name) {
    FigureContent result{std::move(name), readColour(value.field("colour"))};
    if (const auto look = value.find("look")) result.look = readCharacterLook(*look, result.colour);
    return result;
}

// The size an obstacle of a kind has when the content gives none: width, height, depth.
glm::vec3 usualSize(ObstacleKind kind) {
    switch (kind) {
        case ObstacleKind::Wall:
            return {4.0f, 3.0f, 0.6f};
        case ObstacleKind::Barrier:
            return {3.0f, 1.4f, 0.6f};
        case ObstacleKind::Pillar:
            return {0.9f, 4.0f, 0.9f};
        case ObstacleKind::ParkedCar:
            return {4.2f, 1.5f, 1.9f};
        case ObstacleKind::Crate:
            return {1.5f, 1.5f, 1.5f};
        case ObstacleKind::LowWall:
            return {3.0f, 0.8f, 0.6f};
        case ObstacleKind::Fence:
            return {4.0f, 2.2f, 0.5f};
    }
    return glm::vec3(1.0f);
}

ObstacleContent obstacle(const Value& value) {
    ObstacleContent result;
    result.kind = value.field("kind").word(
        obstacleKindNamed, "wall, barrier, pillar, parked car, crate, low wall or fence");
    result.at = spot(value);
    result.size = usualSize(result.kind);
    if (const auto size = value.find("size")) {
        const auto edges = size->list("numbers", [](const Value& edge) {
            return edge.numberFrom(kThinnest, kFarthestMetres, "metres");
        });
        if (edges.size() != 3) size->fail("three numbers (width, height, depth)");
        result.size = {edges[0], edges[1], edges[2]};
    }
    if (result.kind == ObstacleKind::LowWall && result.size.y > kLowWallHighest)
        value.field("size").fail("a low wall no higher than the bullet's line (0.9 m)");
    return result;
}

ArenaContent arena(const Value& value) {
    ArenaContent result{{metres(value.field("minX")), metres(value.field("minZ"))},
                        {metres(value.field("maxX")), metres(value.field("maxZ"))}};
    if (result.max.x - result.min.x < kSmallestArena ||
        result.max.z - result.min.z < kSmallestArena)
        value.fail("an arena at least 4 m across each way (minX < maxX, minZ < maxZ)");
    return result;
}

LevelContent level(const Fields& fields) {
    LevelContent result;
    fields.number("timeAloted", result.timeAloted, 1.0f, kLongestCountdown, "seconds");
    fields.text("objective", result.objective);
    fields.text("briefing", result.briefing);
    fields.number("cutSceneDuration", result.cutSceneDuration, 0.0f, kLongestWait, "seconds");
    fields.flag("check", result.check);
    const Fields gun = fields.part("gun");
    readSpot(gun, result.gun.at);
    gun.number("min", result.gun.min, 0.0f, kLongestWait, "seconds");
    gun.number("max", result.gun.max, result.gun.min, kLongestWait, "seconds");
    // A bad max beside a late min: the gun fires at the min.
    result.gun.max = std::max(result.gun.max, result.gun.min);
    readSpot(fields.part("target"), result.target);
    readSpot(fields.part("spawn"), result.spawn);
    fields.eachElement("boxes", result.boxes, "ground spots", spot);
    fields.eachElement("guards", result.guards, "ground spots", spot);
    fields.eachElement("destroyers", result.destroyers, "ground spots", spot, false);
    fields.readIfPresent("arena", result.arena, arena);
    fields.eachElement("obstacles", result.obstacles, "obstacles", obstacle, false);
    return result;
}

// A world whose name is bad keeps its levels; a bad level keeps its place, each bad field of it
// its default.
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
        for (std::size_t i = 0; i < levels.size(); ++i)
            result.levels.push_back(
                level(Fields(levels[i], place.within("level " + std::to_string(i)), log)));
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
        [](const Value& value) { return figure(value, value.field("name").text()); }, file, log);
    content.targets = placedEntries(
        root, "targets", "target", FigureContent{"", kStandIn},
        [](const Value& value) {
            const auto world = value.find("world");
            return figure(value, world ? world->text() : "");
        },
        file, log);
    for (FigureContent* cast : {&content.guard, &content.sniper}) {
        file.within("field '" + cast->name + "'").read(log, [&] {
            if (const auto found = root.find(cast->name)) *cast = figure(*found, cast->name);
        });
    }
    content.combat = readCombatContent(Fields(root, file, log).part("combat"));
    file.read(log, [&] {
        const std::vector<Value> worlds = root.field("worlds").entries("worlds");
        for (std::size_t i = 0; i < worlds.size(); ++i)
            content.worlds.push_back(world(worlds[i], file, i, log));
    });
    // Every world plays with a target, so each level finds the one of its world.
    if (content.targets.size() < content.worlds.size()) {
        log.error(file.within("field 'targets'")
                      .line("expected one target per world (" +
                            std::to_string(content.worlds.size()) + "), found " +
                            std::to_string(content.targets.size()) +
                            "; the rest are grey stand-ins"));
        content.targets.resize(content.worlds.size(), FigureContent{"", kStandIn});
    }
    return content;
}

}  // namespace

WorldsContent readWorldsFile(const std::filesystem::path& file, Log& log) {
    const std::optional<nlohmann::json> root = readContentFile<nlohmann::json>(file, log);
    if (!root) {
        WorldsContent defaults;
        defaults.combat = builtInCombat();
        return defaults;
    }
    return parse(Value(*root), ContentPlace(file), log);
}
