/*
 * Turns the menu's JSON into a MenuContent by starting from the built-in one and overwriting it
 * piece by piece. readMenuFile hands the parsed root to parse, which gives every setting and world
 * entry a read of its own, so a failure leaves that piece as it was and the next is still tried.
 * World entries are matched to kWorlds by position.
 */
#include "scenes/MenuFile.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/ContentFile.h"
#include "core/ContentPlace.h"
#include "core/ContentValue.h"
#include "saved_state/WorldTable.h"
#include "scenes/BuiltInContent.h"

namespace {

using Value = ContentValue<nlohmann::json>;

// Ten minutes of a loading picture or of one letter's pause is a typo; so are more coins than any
// price.
constexpr float kLongestWait = 600.0f;
constexpr int kMostCoins = 1'000'000;

float positiveSeconds(const Value& value) {
    return value.numberFrom(0.0f, kLongestWait, "seconds");
}

// The entry of world `index`, which must name that world.
WorldTexts worldTexts(const Value& value, std::size_t index) {
    const Value name = value.field("world");
    // The name only confirms the position: two swapped entries are both refused instead of trading
    // texts.
    if (name.text() != kWorlds[index].name) name.fail('"' + std::string(kWorlds[index].name) + '"');
    WorldTexts texts{value.field("mission").text(), value.field("descriptions").texts()};
    if (texts.descriptions.empty()) value.field("descriptions").fail("at least one text");
    return texts;
}

MenuContent parse(const Value& root, const ContentPlace& file, Log& log) {
    MenuContent menu = builtInMenu();
    file.read(log,
              [&] { menu.loadingDelayTime = positiveSeconds(root.field("loadingDelayTime")); });
    file.read(log, [&] { menu.letterPause = positiveSeconds(root.field("letterPause")); });
    file.read(log, [&] {
        menu.firstRunCoins = root.field("firstRunCoins").wholeNumberFrom(0, kMostCoins, "coins");
    });
    std::vector<Value> worlds;
    file.read(log, [&] { worlds = root.field("worlds").entries("worlds"); });
    if (worlds.size() != kWorlds.size()) {
        log.error(
            file.within("field 'worlds'")
                .line("expected one entry per world (7), found " + std::to_string(worlds.size())));
    }
    // A list of the wrong length is used as far as it goes: five good entries fill worlds 0 to 4
    // and leave the rest built in. menu.worlds must already hold an entry for each world, since it
    // is indexed here and not grown.
    for (std::size_t i = 0; i < worlds.size() && i < kWorlds.size(); ++i) {
        file.within("world " + std::to_string(i) + " \"" + std::string(kWorlds[i].name) + "\"")
            .read(log, [&] { menu.worlds[i] = worldTexts(worlds[i], i); });
    }
    return menu;
}

}  // namespace

MenuContent readMenuFile(const std::filesystem::path& file, Log& log) {
    const std::optional<nlohmann::json> root = readContentFile<nlohmann::json>(file, log);
    if (!root) return builtInMenu();
    return parse(Value(*root), ContentPlace(file), log);
}
