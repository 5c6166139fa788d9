#include "scenes/BuildSettingsFile.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "core/Log.h"

namespace {

constexpr std::array<std::string_view, 3> kAccounts = {"Quenlor", "Tavimar", "Ostrevo"};
constexpr std::array<std::string_view, 5> kNetworks = {"Admob", "Plexa", "Facebook", "AdColony",
                                                       "Chartboost"};
constexpr std::array<const char*, 3> kPriorityKeys = {"firstPriority", "secondPriority",
                                                      "thirdPriority"};

template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& names, const std::string& name,
            const char* what) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw std::runtime_error("unknown " + std::string(what) + " '" + name + "'");
    return static_cast<int>(found - names.begin());
}

BuildSettings parse(const nlohmann::json& json) {
    BuildSettings settings;
    settings.appIdentifier = json.at("appIdentifier").get<std::string>();
    const nlohmann::json& ids = json.at("androidAdIds");
    settings.admobInterstitalId = ids.at("admobInterstitalId").get<std::string>();
    settings.plexaAdId = ids.at("plexaAdId").get<std::string>();
    settings.facebookInterstitialId = ids.at("facebookInterstitialId").get<std::string>();
    settings.adColonyAppId = ids.at("adColonyAppId").get<std::string>();
    settings.adColonyVideoZoneId = ids.at("adColonyVideoZoneId").get<std::string>();
    settings.adColonyRewardedZoneId = ids.at("adColonyRewardedZoneId").get<std::string>();
    settings.privacyLinks = json.at("privacyLinks").get<std::vector<std::string>>();
    settings.moreAppsLinks = json.at("moreAppsLinks").get<std::vector<std::string>>();
    settings.androidRelease =
        indexOf(kAccounts, json.at("androidRelease").get<std::string>(), "androidRelease");
    for (const nlohmann::json& slot : json.at("adsPriorities")) {
        std::array<int, 3> networks{};
        for (std::size_t i = 0; i < networks.size(); ++i) {
            networks[i] =
                indexOf(kNetworks, slot.at(kPriorityKeys[i]).get<std::string>(), "ad network");
        }
        settings.adsPriorities.push_back(networks);
    }
    settings.amazonBuild = json.at("amazonBuild").get<bool>();
    settings.enableTestingMode = json.at("enableTestingMode").get<bool>();
    settings.storeDetailsPage = json.at("storeDetailsPage").get<std::string>();
    settings.socialPage = json.at("socialPage").get<std::string>();
    return settings;
}

}  // namespace

BuildSettings loadBuildSettings(const std::filesystem::path& file, Log& log) {
    std::ifstream in(file);
    if (!in) {
        log.error("cannot read build settings " + file.string() + "; no ads or links this run");
        return {};
    }
    try {
        return parse(nlohmann::json::parse(in));
    } catch (const std::exception& error) {
        log.error("build settings " + file.string() + " are bad (" + error.what() +
                  "); no ads or links this run");
        return {};
    }
}
