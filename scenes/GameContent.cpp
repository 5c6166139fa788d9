#include "scenes/GameContent.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/ContentFile.h"
#include "core/ContentPlace.h"
#include "core/ContentValue.h"
#include "scenes/BuildSettingsFile.h"
#include "scenes/BuiltInContent.h"
#include "scenes/MenuFile.h"
#include "scenes/WorldsFile.h"

namespace {

using Value = ContentValue<nlohmann::json>;

// Far beyond any reward or price, and far from overflowing a balance.
constexpr int kMostCoins = 1'000'000;

// The amount at `index` of a built-in table, or its last one past its end.
int builtInAt(const std::vector<int>& table, std::size_t index) {
    return table.empty() ? 0 : table[std::min(index, table.size() - 1)];
}

// Each amount is read on its own: a bad one is the built-in amount of its place.
std::vector<int> coinTable(const Value& root, const char* key, const std::vector<int>& builtIn,
                           const ContentPlace& file, Log& log) {
    std::vector<int> table = builtIn;
    file.read(log, [&] {
        const std::vector<Value> amounts = root.field(key).elements("whole numbers");
        table.clear();
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            int& amount = table.emplace_back(builtInAt(builtIn, i));
            file.read(log, [&] { amount = amounts[i].wholeNumberFrom(0, kMostCoins, "coins"); });
        }
    });
    return table;
}

Economy readEconomy(const std::filesystem::path& file, Log& log) {
    const Economy builtIn = builtInEconomy();
    const std::optional<nlohmann::json> json = readContentFile<nlohmann::json>(file, log);
    if (!json) return builtIn;
    const ContentPlace place(file);
    const Value root(*json);
    return {coinTable(root, "rewardPerLevels", builtIn.rewardPerLevels, place, log),
            coinTable(root, "costOfProduct", builtIn.costOfProduct, place, log)};
}

// Every character of the store has a price: those the prices file lacks cost the built-in one.
void priceEveryCharacter(GameContent& content, const std::filesystem::path& economyFile,
                         const std::filesystem::path& worldsFile, Log& log) {
    std::vector<int>& prices = content.economy.costOfProduct;
    const std::size_t characters = content.worlds.characters.size();
    if (prices.size() >= characters) return;
    log.error(ContentPlace(economyFile)
                  .within("field 'costOfProduct'")
                  .line("expected a price for each of the " + std::to_string(characters) +
                        " characters of " + worldsFile.string() + ", found " +
                        std::to_string(prices.size()) + "; the rest cost their built-in price"));
    const std::vector<int> builtIn = builtInEconomy().costOfProduct;
    while (prices.size() < characters) prices.push_back(builtInAt(builtIn, prices.size()));
}

}  // namespace

GameContent GameContent::load(const std::filesystem::path& assetsDir, Log& log) {
    const std::filesystem::path economy = assetsDir / "economy.json";
    const std::filesystem::path worlds = assetsDir / "worlds.json";
    GameContent content{readEconomy(economy, log), readWorldsFile(worlds, log),
                        loadBuildSettings(assetsDir / "build_settings.json", log),
                        readMenuFile(assetsDir / "menu.json", log)};
    priceEveryCharacter(content, economy, worlds, log);
    return content;
}
