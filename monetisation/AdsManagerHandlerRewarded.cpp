// Rewarded videos: the three networks in order, the "Ad not available" dialog and the reward
// reports that raise onRewardedAdShown(engine()).

#include <string>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/NativeDialogs.h"
#include "monetisation/AdsManagerHandler.h"
#include "monetisation/Guarded.h"
#include "services/ads/AdColonySdk.h"
#include "services/ads/AdNetworks.h"
#include "services/ads/ChartboostSdk.h"

namespace {

const char* const kDefault = "Default";
const char* const kMainMenu = "Main Menu";

}  // namespace

// Each condition both tries a network and reports whether its show step was made, so the first
// true result ends the chain and later networks are not touched. No reward is raised here: it
// comes later through `handleShowResult()`, `didCompleteRewardedVideo()` or
// `adColonyRewardGranted()`.
void AdsManagerHandler::showRewardedVideoAd() {
    if (!reachableWithNetworks()) return;
    // An Amazon build still makes the Plexa attempt but does not count it.
    if (showRewardedPlexaAd() && !amazonBuild) {
        // Set once the show step has succeeded and cleared by the network's own report: the Plexa
        // result, the AdColony close or the Chartboost dismissal.
        rewardedVideoShowing = true;
        log().info("QJ Ads SDK Logs: Plexa Rewarded ad shown");
    } else if (showRewardedAdColony()) {
        rewardedVideoShowing = true;
        log().info("QJ Ads SDK Logs: AdColony Rewarded ad shown");
    } else if (showRewardedChartboost()) {
        rewardedVideoShowing = true;
        log().info("QJ Ads SDK Logs: Chartboost Rewarded ad shown");
    } else {
        // The dialog's actions hold the log itself rather than the manager, since they may run
        // after the manager is gone.
        Log& debugLog = log();
        Dialog dialog{
            "Ad not available",
            "Sorry rewarded ad not available, please try again later.",
            {{"Ok", [&debugLog] { debugLog.info("QJ Ads SDK Logs: Rewarded ad not available"); }}},
            [&debugLog] { debugLog.info("dismiss listener"); }};
        (void)guarded([&] { services().dialogs.show(std::move(dialog)); });
    }
}

// True means that the video was started, not that it was watched; the outcome arrives in the
// callback.
bool AdsManagerHandler::showRewardedPlexaAd() {
    return guarded([this] {
        // The callback can outlive this object, so it holds a `Ref` and tests it before use
        // instead of capturing `this`.
        const Ref<AdsManagerHandler> self(*this);
        PlexaPlacementContent::FinishCallback finished = [self](PlexaShowResult result) {
            if (self) self->handleShowResult(result);
        };
        const std::shared_ptr<PlexaPlacementContent> content =
            networks().plexa.placementContent(plexaRewardedVideoAd);
        // Content of another kind than `ShowAd` counts as not shown, which lets the caller go on
        // to AdColony.
        if (!content || content->kind() != PlexaContentKind::ShowAd) return false;
        content->show(std::move(finished));
        return true;
    });
}

bool AdsManagerHandler::showRewardedAdColony() {
    return guarded([this] {
        if (!_ad) {
            log().info("QJ Ads SDK Logs: AdColony Rewarded ad not shown");
            return false;
        }
        const AdColonyAdOptions options{.showPrePopup = false, .showPostPopup = false};
        AdColonySdk& adColony = networks().adColony;
        adColony.show(_ad);
        // The next ad is asked for right after the show. It arrives through the
        // `onInterstitialLoaded` subscription, which stores it in `_ad`.
        adColony.requestInterstitial(adColonyRewardedZone, options);
        return true;
    });
}

bool AdsManagerHandler::showRewardedChartboost() {
    return guarded([this] {
        ChartboostSdk& chartboost = networks().chartboost;
        // "Default" is preferred and "Main Menu" is the fallback. When the fallback is shown both
        // locations are cached again, because "Default" has just proved empty.
        if (chartboost.hasRewardedVideo(kDefault)) {
            chartboost.showRewardedVideo(kDefault);
            chartboost.cacheRewardedVideo(kDefault);
            return true;
        }
        if (chartboost.hasRewardedVideo(kMainMenu)) {
            chartboost.showRewardedVideo(kMainMenu);
            chartboost.cacheRewardedVideo(kMainMenu);
            chartboost.cacheRewardedVideo(kDefault);
            return true;
        }
        return false;
    });
}

bool AdsManagerHandler::showRewardedAd() { return showRewardedPlexaAd() && !amazonBuild; }

void AdsManagerHandler::handleShowResult(PlexaShowResult result) {
    // Cleared ahead of the network test, so a video that ends while the network is unreachable
    // does not leave the game marked as covered. Past that test only `Finished` raises the reward;
    // `Failed` and `Skipped` are just logged.
    rewardedVideoShowing = false;
    if (!reachable()) return;
    switch (result) {
        case PlexaShowResult::Failed:
            log().error("The ad failed to be shown.");
            break;
        case PlexaShowResult::Skipped:
            log().info("The ad was skipped before reaching the end.");
            break;
        case PlexaShowResult::Finished:
            log().info("The ad was successfully shown.");
            onRewardedAdShown(engine()).raise();
            break;
    }
}

// Reached through the Chartboost subscription made in `onEnable()`. The event is raised once per
// completed video whatever `reward` says; the amount and the location only go to the log.
void AdsManagerHandler::didCompleteRewardedVideo(const std::string& location, std::int32_t reward) {
    log().info("didCompleteRewardedVideo: reward " + std::to_string(reward) + " at location " +
               location);
    onRewardedAdShown(engine()).raise();
}

// The report pays whatever it says: zone, success and amount are not looked at.
void AdsManagerHandler::adColonyRewardGranted(const std::string& /*zone*/, bool /*success*/,
                                              const std::string& /*rewardName*/,
                                              std::int32_t /*amount*/) {
    onRewardedAdShown(engine()).raise();
}
