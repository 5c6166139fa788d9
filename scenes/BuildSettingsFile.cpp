#include "scenes/BuildSettingsFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/Log.h"
#include "scenes/JsonFile.h"

namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 3> kAccounts = {"Quenlor", "Tavimar", "Ostrevo"};
constexpr std::array<std::string_view, 5> kNetworks = {"Admob", "Plexa", "Facebook", "AdColony",
                                                       "Chartboost"};
constexpr std::array<const char*, 3> kPriorityKeys = {"firstPriority", "secondPriority",
                                                      "thirdPriority"};

// A name by its position in `names`. An unknown one is logged and gives -1, which the ad manager
// treats as no value (no link, no network), so one bad name does not cost the rest of the file.
template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& names, const json& value, const char* what,
            const std::filesystem::path& file, Log& log) {
    const std::string name = value.get<std::string>();
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    log.error("build settings " + file.string() + " name an unknown " + what + " \"" + name + "\"");
    return -1;
}

BuildSettings parse(const json& root, const std::filesystem::path& file, Log& log) {
    BuildSettings settings;
    settings.appIdentifier = root.at("appIdentifier").get<std::string>();
    const json& ids = root.at("androidAdIds");
    settings.admobInterstitalId = ids.at("admobInterstitalId").get<std::string>();
    settings.plexaAdId = ids.at("plexaAdId").get<std::string>();
    settings.facebookInterstitialId = ids.at("facebookInterstitialId").get<std::string>();
    settings.adColonyAppId = ids.at("adColonyAppId").get<std::string>();
    settings.adColonyVideoZoneId = ids.at("adColonyVideoZoneId").get<std::string>();
    settings.adColonyRewardedZoneId = ids.at("adColonyRewardedZoneId").get<std::string>();
    settings.privacyLinks = root.at("privacyLinks").get<std::vector<std::string>>();
    settings.moreAppsLinks = root.at("moreAppsLinks").get<std::vector<std::string>>();
    settings.androidRelease =
        indexOf(kAccounts, root.at("androidRelease"), "publishing account", file, log);
    for (const json& slot : root.at("adsPriorities")) {
        std::array<int, 3> networks{};
        for (std::size_t i = 0; i < networks.size(); ++i) {
            networks[i] = indexOf(kNetworks, slot.at(kPriorityKeys[i]), "ad network", file, log);
        }
        settings.adsPriorities.push_back(networks);
    }
    settings.amazonBuild = root.at("amazonBuild").get<bool>();
    settings.enableTestingMode = root.at("enableTestingMode").get<bool>();
    settings.storeDetailsPage = root.at("storeDetailsPage").get<std::string>();
    settings.socialPage = root.at("socialPage").get<std::string>();
    return settings;
}

}  // namespace

BuildSettings loadBuildSettings(const std::filesystem::path& file, Log& log) {
    const std::optional<json> root = readJsonFile(file, log);
    if (!root) return {};
    try {
        return parse(*root, file, log);
    } catch (const json::exception& error) {
        log.error("build settings " + file.string() + " are bad (" + error.what() +
                  "); no ads or links this run");
        return {};
    }
}
