#include "scenes/GameContent.h"

#include <fstream>
#include <initializer_list>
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

// A name from the settings file, by its position in `names`; an unknown one is logged and gives -1,
// which the ad manager treats as no value at all (no link, no network).
int indexOfName(const std::string& name, std::initializer_list<const char*> names, const char* what,
                const std::filesystem::path& file, Log& log) {
    int index = 0;
    for (const char* candidate : names) {
        if (name == candidate) return index;
        ++index;
    }
    log.error("content file " + file.string() + " names an unknown " + what + " \"" + name + "\"");
    return -1;
}

int adNetwork(const nlohmann::json& name, const std::filesystem::path& file, Log& log) {
    return indexOfName(name.get<std::string>(),
                       {"Admob", "Plexa", "Facebook", "AdColony", "Chartboost"}, "ad network", file,
                       log);
}

BuildSettings readBuildSettings(const std::filesystem::path& file, Log& log) {
    const std::optional<nlohmann::json> json = readJson(file, log);
    if (!json) return {};
    try {
        BuildSettings settings;
        settings.appIdentifier = json->at("appIdentifier").get<std::string>();
        const nlohmann::json& ids = json->at("androidAdIds");
        settings.admobInterstitalId = ids.at("admobInterstitalId").get<std::string>();
        settings.plexaAdId = ids.at("plexaAdId").get<std::string>();
        settings.facebookInterstitialId = ids.at("facebookInterstitialId").get<std::string>();
        settings.adColonyAppId = ids.at("adColonyAppId").get<std::string>();
        settings.adColonyVideoZoneId = ids.at("adColonyVideoZoneId").get<std::string>();
        settings.adColonyRewardedZoneId = ids.at("adColonyRewardedZoneId").get<std::string>();
        settings.privacyLinks = json->at("privacyLinks").get<std::vector<std::string>>();
        settings.moreAppsLinks = json->at("moreAppsLinks").get<std::vector<std::string>>();
        settings.androidRelease =
            indexOfName(json->at("androidRelease").get<std::string>(),
                        {"Quenlor", "Tavimar", "Ostrevo"}, "publishing account", file, log);
        for (const nlohmann::json& slot : json->at("adsPriorities")) {
            settings.adsPriorities.push_back({adNetwork(slot.at("firstPriority"), file, log),
                                              adNetwork(slot.at("secondPriority"), file, log),
                                              adNetwork(slot.at("thirdPriority"), file, log)});
        }
        settings.amazonBuild = json->at("amazonBuild").get<bool>();
        settings.enableTestingMode = json->at("enableTestingMode").get<bool>();
        settings.storeDetailsPage = json->at("storeDetailsPage").get<std::string>();
        settings.socialPage = json->at("socialPage").get<std::string>();
        return settings;
    } catch (const nlohmann::json::exception& error) {
        log.error("content file " + file.string() + " has bad build settings: " + error.what());
        return {};
    }
}

}  // namespace

GameContent GameContent::load(const std::filesystem::path& assetsDir, Log& log) {
    return {readEconomy(assetsDir / "economy.json", log),
            readBuildSettings(assetsDir / "build_settings.json", log)};
}
