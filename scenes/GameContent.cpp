#include "scenes/GameContent.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "core/ContentFile.h"
#include "core/ContentPlace.h"
#include "core/ContentValue.h"
#include "scenes/BuildSettingsFile.h"
#include "scenes/MenuFile.h"
#include "scenes/WorldsFile.h"

namespace {

using Value = ContentValue<nlohmann::json>;

// Far beyond any reward or price, and far from overflowing a balance.
constexpr int kMostCoins = 1'000'000;

// Each table is read on its own: a bad one stays empty.
Economy readEconomy(const std::filesystem::path& file, Log& log) {
    const std::optional<nlohmann::json> json = readContentFile<nlohmann::json>(file, log);
    if (!json) return {};
    const ContentPlace place(file);
    const Value root(*json);
    Economy economy;
    const auto table = [&](const char* key, std::vector<int>& into) {
        place.read(log, [&] {
            into = root.field(key).list("whole numbers", [](const Value& value) {
                return value.wholeNumberFrom(0, kMostCoins, "coins");
            });
        });
    };
    table("rewardPerLevels", economy.rewardPerLevels);
    table("costOfProduct", economy.costOfProduct);
    return economy;
}

}  // namespace

GameContent GameContent::load(const std::filesystem::path& assetsDir, Log& log) {
    return {readEconomy(assetsDir / "economy.json", log),
            readWorldsFile(assetsDir / "worlds.json", log),
            loadBuildSettings(assetsDir / "build_settings.json", log),
            readMenuFile(assetsDir / "menu.json", log)};
}
