/*
 * Reads the build settings from a JSON file, one setting at a time. loadBuildSettings parses the
 * file and passes its root to parse, which runs a small reader per setting under the file's error
 * reporting. Words that stand for enum values are looked up in the two name tables through named,
 * so a new account or network needs an entry there before a file can use it.
 */
#include "scenes/BuildSettingsFile.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/ContentFile.h"
#include "core/ContentPlace.h"
#include "core/ContentValue.h"

namespace {

using Value = ContentValue<nlohmann::json>;
using AdPriority = AdsHandler_Complete_Fail::AdPriority;

template <class T>
using Name = std::pair<std::string_view, T>;

constexpr Name<GameLaunchAccount> kAccounts[] = {{"Quenlor", GameLaunchAccount::Quenlor},
                                                 {"Tavimar", GameLaunchAccount::Tavimar},
                                                 {"Ostrevo", GameLaunchAccount::Ostrevo}};
constexpr Name<AdPriority> kNetworks[] = {{"Admob", AdPriority::Admob},
                                          {"Plexa", AdPriority::Plexa},
                                          {"Facebook", AdPriority::Facebook},
                                          {"AdColony", AdPriority::AdColony},
                                          {"Chartboost", AdPriority::Chartboost}};

// The value `value` names among `names`.
template <class T, std::size_t N>
T named(const Value& value, const Name<T> (&names)[N]) {
    // Lists the accepted words for the error text, such as "one of Quenlor, Tavimar, Ostrevo".
    std::string expected = "one of ";
    for (std::size_t i = 0; i < N; ++i)
        expected += (i == 0 ? "" : ", ") + std::string(names[i].first);
    return value.word(
        [&names](std::string_view word) -> std::optional<T> {
            for (const auto& [name, meaning] : names) {
                // The match is exact, including case: "admob" does not name Admob.
                if (name == word) return meaning;
            }
            return std::nullopt;
        },
        expected);
}

// The values are matched to the fields of AdIds by position. They are all texts, so a swapped pair
// would still compile and put an identifier in the wrong field.
AdIds adIds(const Value& ids) {
    return {ids.field("admobInterstitalId").text(),     ids.field("plexaAdId").text(),
            ids.field("facebookInterstitialId").text(), ids.field("adColonyAppId").text(),
            ids.field("adColonyVideoZoneId").text(),    ids.field("adColonyRewardedZoneId").text()};
}

// A slot needs all three names; one unknown word loses the whole slot, not just that place.
AdsHandler_Complete_Fail prioritySlot(const Value& slot) {
    return {named(slot.field("firstPriority"), kNetworks),
            named(slot.field("secondPriority"), kNetworks),
            named(slot.field("thirdPriority"), kNetworks)};
}

// Each setting is an entry of its own: a bad one keeps its default, and a bad priority slot is
// left out.
BuildSettings parse(const Value& root, const ContentPlace& file, Log& log) {
    BuildSettings settings;
    // Runs one reader under its own error handling. The assignment is the last step of each simple
    // reader, so a failed read leaves the default untouched.
    const auto setting = [&](auto read) { file.read(log, read); };
    setting([&] { settings.appIdentifier = root.field("appIdentifier").text(); });
    setting([&] { settings.androidAdIds = adIds(root.field("androidAdIds")); });
    setting([&] { settings.privacyLinks = root.field("privacyLinks").texts(); });
    setting([&] { settings.moreAppsLinks = root.field("moreAppsLinks").texts(); });
    setting([&] { settings.androidRelease = named(root.field("androidRelease"), kAccounts); });
    setting([&] {
        const std::vector<Value> slots = root.field("adsPriorities").entries("priority slots");
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Slots have a nested reader of their own, so one bad slot does not stop the rest. If
            // slot 1 of 0 to 2 is bad, slot 2 ends up at index 1, while error lines count by
            // position in the file, from 0.
            file.within("priority slot " + std::to_string(i)).read(log, [&] {
                settings.adsPriorities.push_back(prioritySlot(slots[i]));
            });
        }
    });
    setting([&] { settings.amazonBuild = root.field("amazonBuild").flag(); });
    setting([&] { settings.enableTestingMode = root.field("enableTestingMode").flag(); });
    setting([&] { settings.storeDetailsPage = root.field("storeDetailsPage").text(); });
    setting([&] { settings.socialPage = root.field("socialPage").text(); });
    return settings;
}

}  // namespace

BuildSettings loadBuildSettings(const std::filesystem::path& file, Log& log) {
    const std::optional<nlohmann::json> root = readContentFile<nlohmann::json>(file, log);
    if (!root) return {};
    return parse(Value(*root), ContentPlace(file), log);
}
