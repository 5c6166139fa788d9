#pragma once

// What the five simulated networks share: the real-time clock they answer on, the queue of
// answers not yet delivered, the one ad that covers the game while it shows, the networks' fill,
// and a record of every call the game made to them.
//
// Answers are delivered by pump(), once per frame; an answer queued while a pump runs waits for
// the next one, so nothing ever answers inside the call that caused it.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdSandboxConfig.h"

class Log;

class AdStage {
public:
    // A shown ad stays open this long, in real time, unless ended earlier.
    static constexpr std::int64_t kShowNanos = 2'000'000'000;

    struct ShownAd {
        AdNetworkId network;
        // What the player sees, e.g. "Chartboost rewarded video at Default".
        std::string description;
        // Hears how the ad ended, when it closes.
        std::function<void(AdOutcome)> closed;
    };

    AdStage(AdSandboxConfig config, Log& log);
    AdStage(const AdStage&) = delete;
    AdStage& operator=(const AdStage&) = delete;

    // Advances real time and delivers what has become due: first the covering ad's close, then
    // the queued answers in the order they fall due.
    void pump(std::int64_t unscaledNanos);

    [[nodiscard]] std::int64_t now() const { return now_; }
    [[nodiscard]] const AdSandboxConfig& config() const { return config_; }
    [[nodiscard]] AdFill fill(AdNetworkId network) const { return config_.network(network).fill; }
    void setFill(AdNetworkId network, AdFill fill) { config_.network(network).fill = fill; }
    [[nodiscard]] bool filled(AdNetworkId network) const { return fill(network) == AdFill::Ready; }

    // Runs `answer` at the first pump at which the network's load latency has passed.
    void afterLatency(AdNetworkId network, std::function<void()> answer);
    // Runs `answer` at the next pump.
    void soon(std::function<void()> answer);

    // Covers the game with `ad`; false (and nothing shown) while another ad covers it.
    [[nodiscard]] bool open(ShownAd ad);
    [[nodiscard]] const ShownAd* shownAd() const { return shown_ ? &shown_->ad : nullptr; }
    // Ends the shown ad with `outcome` at the next pump; false when no ad is showing or it has
    // already been told how to end.
    [[nodiscard]] bool finishShownAd(AdOutcome outcome);

    // Every call the game made, in order, e.g. "chartboost.cacheInterstitial Default".
    void record(std::string call) { calls_.push_back(std::move(call)); }
    [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }

    [[nodiscard]] Log& log() { return log_; }

private:
    struct Showing {
        ShownAd ad;
        std::int64_t openedAt;
        std::optional<AdOutcome> finish;
    };

    void closeShownAdIfOver();

    AdSandboxConfig config_;
    Log& log_;
    std::int64_t now_ = 0;
    // Keyed by (due time, order queued): the map keeps them in delivery order.
    std::map<std::pair<std::int64_t, std::uint64_t>, std::function<void()>> queue_;
    std::uint64_t queued_ = 0;
    std::optional<Showing> shown_;
    std::vector<std::string> calls_;
};
