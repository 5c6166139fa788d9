/*
 * Keeps a nanosecond clock that moves only in pump(), and a queue of callbacks sorted by due time.
 * Networks queue answers with afterLatency() or soon() and cover the game with open(). Each pump
 * closes a finished ad before it runs the answers that are due.
 */
#include "platform/ads/AdStage.h"

#include <cmath>

#include "core/Log.h"

AdStage::AdStage(AdSandboxConfig config, Log& log) : config_(std::move(config)), log_(log) {}

void AdStage::pump(std::int64_t unscaledNanos) {
    now_ += unscaledNanos;
    // Taken before the close handler runs. If it is 5 and the handler calls soon(), that answer
    // gets number 5, fails the test below and waits for the next pump although it is already due.
    const std::uint64_t queuedBefore = queued_;
    closeShownAdIfOver();

    // Take the due answers out first: running them may queue more.
    std::vector<std::function<void()>> due;
    for (auto it = queue_.begin(); it != queue_.end() && it->first.first <= now_;) {
        if (it->first.second < queuedBefore) {
            due.push_back(std::move(it->second));
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& answer : due) answer();
}

void AdStage::afterLatency(AdNetworkId network, std::function<void()> answer) {
    const double seconds = config_.network(network).latencySeconds;
    const auto latency = static_cast<std::int64_t>(std::llround(seconds * 1e9));
    // Half a second becomes 500,000,000 ns. The running number keeps keys unique, so answers due
    // at the same instant are all kept, in call order.
    queue_.emplace(std::pair{now_ + latency, queued_++}, std::move(answer));
}

void AdStage::soon(std::function<void()> answer) {
    queue_.emplace(std::pair{now_, queued_++}, std::move(answer));
}

bool AdStage::open(ShownAd ad) {
    if (shown_) {
        log_.info("ad sandbox: " + ad.description + " not shown: " + shown_->ad.description +
                  " is showing");
        return false;
    }
    log_.info("ad sandbox: " + ad.description + " showing");
    shown_ = Showing{std::move(ad), now_, std::nullopt};
    return true;
}

bool AdStage::finishShownAd(AdOutcome outcome) {
    if (!shown_ || shown_->finish) return false;
    shown_->finish = outcome;
    return true;
}

void AdStage::closeShownAdIfOver() {
    if (!shown_) return;
    const bool timeUp = now_ - shown_->openedAt >= kShowNanos;
    if (!shown_->finish && !timeUp) return;
    // An outcome given by finishShownAd() wins; otherwise the network's configured one is read
    // now, at closing.
    const AdOutcome outcome = shown_->finish.value_or(config_.network(shown_->ad.network).outcome);
    // Clear first: the close handler may show the next ad.
    ShownAd ad = std::move(shown_->ad);
    shown_.reset();
    log_.info("ad sandbox: " + ad.description + " closed, " + std::string(adOutcomeWord(outcome)));
    if (ad.closed) ad.closed(outcome);
}
