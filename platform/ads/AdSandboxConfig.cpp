/*
 * Turns the JSON settings into an AdSandboxConfig and translates between enum values and their
 * words. load() starts from the built-in defaults and looks up each known network word in turn,
 * handing the entry it finds to readNetwork(). The word tables serve both directions, so a word
 * that parses is also the one printed for its value.
 */
#include "platform/ads/AdSandboxConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/ContentFile.h"
#include "core/ContentPlace.h"
#include "core/ContentValue.h"

namespace {

// The order must match AdNetworkId, because positions are cast to enum values and back: "facebook"
// at index 2 is AdNetworkId::Facebook.
constexpr std::array<std::string_view, kAdNetworkCount> kNetworkWords = {
    "admob", "plexa", "facebook", "adcolony", "chartboost"};
constexpr std::array<std::string_view, 3> kOutcomeWords = {"finished", "skipped", "failed"};
// Far beyond any real reward, and far from overflowing a balance it is added to.
constexpr int kMostRewarded = 1'000'000;

// The position of the word becomes the enum value, so "skipped" at index 1 gives
// AdOutcome::Skipped. The match is exact, and "Skipped" gives nothing.
template <class Enum, std::size_t N>
std::optional<Enum> parseWord(const std::array<std::string_view, N>& words, std::string_view word) {
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) return std::nullopt;
    return static_cast<Enum>(found - words.begin());
}

using Value = ContentValue<nlohmann::json>;

// Fields the entry leaves out keep their defaults.
AdNetworkBehaviour readNetwork(const Value& entry) {
    AdNetworkBehaviour behaviour;
    if (const auto fill = entry.find("fill"))
        behaviour.fill = fill->word(parseAdFill, "\"ready\" or \"empty\"");
    if (const auto latency = entry.find("latencySeconds")) {
        behaviour.latencySeconds = latency->number<double>();
        // The range test is negated so that a NaN, which fails every comparison, is rejected too.
        // Zero is accepted and 3600 is not.
        if (!(behaviour.latencySeconds >= 0.0 && behaviour.latencySeconds < 3600.0))
            latency->fail("a number of seconds from 0 to under an hour");
    }
    if (const auto outcome = entry.find("outcome"))
        behaviour.outcome =
            outcome->word(parseAdOutcome, "\"finished\", \"skipped\" or \"failed\"");
    if (const auto reward = entry.find("rewardAmount"))
        behaviour.rewardAmount = reward->wholeNumberFrom(0, kMostRewarded, "coins");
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

// The index is not checked, so `id` must be one of the declared networks.
std::string_view adNetworkWord(AdNetworkId id) {
    return kNetworkWords[static_cast<std::size_t>(id)];
}

std::string_view adOutcomeWord(AdOutcome outcome) {
    return kOutcomeWords[static_cast<std::size_t>(outcome)];
}

AdSandboxConfig AdSandboxConfig::load(const std::filesystem::path& file, Log& log) {
    const std::optional<nlohmann::json> json = readContentFile<nlohmann::json>(file, log);
    if (!json) return {};
    const ContentPlace place(file);
    const Value root(*json);
    AdSandboxConfig config;
    for (std::size_t i = 0; i < kAdNetworkCount; ++i) {
        const std::optional<Value> network = root.find(kNetworkWords[i]);
        if (!network) continue;
        // The assignment happens only once the whole entry has been read, so a good fill beside a
        // bad latency is not kept either.
        place.within("network \"" + std::string(kNetworkWords[i]) + "\"").read(log, [&] {
            config.networks[i] = readNetwork(network->entry());
        });
    }
    if (const auto zones = root.find("adColonyRewardedZones"))
        place.read(log, [&] { config.adColonyRewardedZones = zones->texts(); });
    return config;
}
