#pragma once

// How the simulated ad networks behave: per network, whether it has ads to give (fill), how long
// a load takes in real (unscaled) seconds, and how a shown ad ends when nobody ends it by hand.
// Read from assets/ads_sandbox.json; scripts and tests switch the fill while the game runs.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Log;

enum class AdNetworkId { Admob, Plexa, Facebook, AdColony, Chartboost };
inline constexpr std::size_t kAdNetworkCount = 5;

enum class AdFill { Ready, Empty };
enum class AdOutcome { Finished, Skipped, Failed };

struct AdNetworkBehaviour {
    AdFill fill = AdFill::Ready;
    double latencySeconds = 0.5;
    // How a shown ad ends when it closes by itself.
    AdOutcome outcome = AdOutcome::Finished;
    // Paid by networks whose reward events carry an amount (AdColony, Chartboost).
    int rewardAmount = 10;
};

struct AdSandboxConfig {
    std::array<AdNetworkBehaviour, kAdNetworkCount> networks{};
    // Zones whose ads grant a reward when watched to the end; their type is the network's
    // business, not the game's.
    std::vector<std::string> adColonyRewardedZones;

    [[nodiscard]] AdNetworkBehaviour& network(AdNetworkId id) {
        return networks[static_cast<std::size_t>(id)];
    }
    [[nodiscard]] const AdNetworkBehaviour& network(AdNetworkId id) const {
        return networks[static_cast<std::size_t>(id)];
    }

    // Reads `file`. A file that cannot be read or is not a JSON object gives one error line and
    // the built-in defaults (every network filled, half a second to load, shown ads watched to
    // the end). A bad network entry or zone list gives one error line naming the file, the entry
    // and its field, and keeps its defaults; the rest of the file still counts. Missing keys take
    // their defaults.
    [[nodiscard]] static AdSandboxConfig load(const std::filesystem::path& file, Log& log);
};

// The words scripts and the file use: "admob", "plexa", "facebook", "adcolony", "chartboost";
// "ready", "empty"; "finished", "skipped", "failed".
[[nodiscard]] std::optional<AdNetworkId> parseAdNetwork(std::string_view word);
[[nodiscard]] std::optional<AdFill> parseAdFill(std::string_view word);
[[nodiscard]] std::optional<AdOutcome> parseAdOutcome(std::string_view word);
[[nodiscard]] std::string_view adNetworkWord(AdNetworkId id);
[[nodiscard]] std::string_view adOutcomeWord(AdOutcome outcome);
