#include "platform/ads/AdSandboxConfig.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/Log.h"

namespace {

constexpr std::array<std::string_view, kAdNetworkCount> kNetworkWords = {
    "admob", "plexa", "facebook", "adcolony", "chartboost"};
constexpr std::array<std::string_view, 3> kOutcomeWords = {"finished", "skipped", "failed"};

template <class Enum, std::size_t N>
std::optional<Enum> parseWord(const std::array<std::string_view, N>& words, std::string_view word) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) return std::nullopt;
    return static_cast<Enum>(found - words.begin());
}

// Throws with a readable reason on anything the file may not say.
AdNetworkBehaviour readNetwork(const nlohmann::json& json, std::string_view name) {
    AdNetworkBehaviour behaviour;
    if (!json.is_object()) throw std::runtime_error(std::string(name) + " is not an object");
    if (json.contains("fill")) {
        const auto fill = parseAdFill(json.at("fill").get<std::string>());
        if (!fill) throw std::runtime_error(std::string(name) + ".fill is neither ready nor empty");
        behaviour.fill = *fill;
    }
    if (json.contains("latencySeconds")) {
        behaviour.latencySeconds = json.at("latencySeconds").get<double>();
        if (!(behaviour.latencySeconds >= 0.0 && behaviour.latencySeconds < 3600.0)) {
            throw std::runtime_error(std::string(name) + ".latencySeconds is out of range");
        }
    }
    if (json.contains("outcome")) {
        const auto outcome = parseAdOutcome(json.at("outcome").get<std::string>());
        if (!outcome)
            throw std::runtime_error(std::string(name) +
                                     ".outcome is not finished, skipped or failed");
        behaviour.outcome = *outcome;
    }
    if (json.contains("rewardAmount")) behaviour.rewardAmount = json.at("rewardAmount").get<int>();
    return behaviour;
}

}  // namespace

std::optional<AdNetworkId> parseAdNetwork(std::string_view word) {
    return parseWord<AdNetworkId>(kNetworkWords, word);
}

std::optional<AdFill> parseAdFill(std::string_view word) {
    if (word == "ready") return AdFill::Ready;
    if (word == "empty") return AdFill::Empty;
    return std::nullopt;
}

std::optional<AdOutcome> parseAdOutcome(std::string_view word) {
    return parseWord<AdOutcome>(kOutcomeWords, word);
}

std::string_view adNetworkWord(AdNetworkId id) {
    return kNetworkWords[static_cast<std::size_t>(id)];
}

std::string_view adOutcomeWord(AdOutcome outcome) {
    return kOutcomeWords[static_cast<std::size_t>(outcome)];
}

AdSandboxConfig AdSandboxConfig::load(const std::filesystem::path& file, Log& log) {
    std::ifstream in(file);
    if (!in) {
        log.error("cannot read ad sandbox file " + file.string() + "; every network is filled");
        return {};
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(in);
        if (!json.is_object()) throw std::runtime_error("the file is not an object");
        AdSandboxConfig config;
        for (std::size_t i = 0; i < kAdNetworkCount; ++i) {
            const std::string key(kNetworkWords[i]);
            if (json.contains(key)) config.networks[i] = readNetwork(json.at(key), key);
        }
        if (json.contains("adColonyRewardedZones")) {
            config.adColonyRewardedZones =
                json.at("adColonyRewardedZones").get<std::vector<std::string>>();
        }
        return config;
    } catch (const std::exception& error) {
        log.error("ad sandbox file " + file.string() + " is bad (" + error.what() +
                  "); every network is filled");
        return {};
    }
}
