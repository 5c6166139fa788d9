// Interstitials: the priority waterfall per placement, the five networks' show steps and the
// cross-promotion ad.

#include <string>

#include "core/Engine.h"
#include "core/Log.h"
#include "monetisation/AdsManagerHandler.h"
#include "monetisation/Guarded.h"
#include "services/ads/AdColonySdk.h"
#include "services/ads/AdNetworks.h"
#include "services/ads/ChartboostSdk.h"
#include "services/ads/FacebookSdk.h"

namespace {

const char* const kDefault = "Default";
const char* const kMainMenu = "Main Menu";

}  // namespace

// Picks the placement's list and counter, tries one slot, then moves the counter on. The counter
// moves whether or not an ad was shown, so a slot that fails is not retried on the next call.
void AdsManagerHandler::showAd(std::int32_t code) {
    if (!reachableWithNetworks()) return;
    struct Placement {
        const PlacementList* list;
        std::int32_t* counter;
    };
    Placement placement{};
    switch (code) {
        case 0:
            placement = {mainMenuAd, &loadAdNumber_MM(engine())};
            break;
        case 1:
            placement = {gameplayFailCompleteAd, &loadAdNumber_Gameplay_Fail(engine())};
            break;
        case 2:
            placement = {gameplayPauseAd, &loadAdNumber_GP_Paused(engine())};
            break;
        default:
            // An unknown code leaves before any counter is touched.
            return;
    }
    const PlacementList* list = placement.list;
    std::int32_t* counter = placement.counter;
    const PlacementList none;
    // A null list is replaced by the empty one, so the code below needs no null test. Both choices
    // are existing lists of the same type, so `slots` refers to the list itself and copies
    // nothing.
    const PlacementList& slots = list ? *list : none;
    displayAd(slots, *counter);
    // With three slots `last` is 2 and the counter runs 0, 1, 2, 0. With an empty list `last` is
    // -1 and the counter stays at 0. The signed cast comes before the subtraction, since an
    // unsigned size of 0 would wrap around.
    const auto last = static_cast<std::int32_t>(slots.size()) - 1;
    *counter = *counter < last ? *counter + 1 : 0;
}

void AdsManagerHandler::displayAd(const PlacementList& list, std::int32_t index) {
    // An empty list (a build without interstitials) shows nothing, silently.
    if (!reachable() || list.empty()) return;
    // The counters are handed out by reference and `index` is a plain argument, so it may lie
    // outside the list; that is reported here once, ahead of the three attempts.
    if (!slotAt(list, index)) {
        log().error("the ad priority list has no slot " + std::to_string(index) + " (it has " +
                    std::to_string(list.size()) + "); no ad shown");
        return;
    }
    const std::string element = std::to_string(index);
    // The slot's networks are tried in order and the first that reports a show ends the search. If
    // all three fail, nothing is logged here, only in the show steps that log their own reason.
    if (showPriorityAd(list, index)) {
        log().info("SDK AD Stuff : Priority Ad on Element " + element + " was sucessfull");
    } else if (showSecondaryAd(list, index)) {
        log().info("SDK AD Stuff : 2nd Priority - Fail Ad on Element " + element +
                   " was sucessfull");
    } else if (showThirdAd(list, index)) {
        log().info("SDK AD Stuff : 3rd Priority - Fail Ad on Element " + element +
                   " was sucessfull");
    }
}

const AdsHandler_Complete_Fail* AdsManagerHandler::slotAt(const PlacementList& list,
                                                          std::int32_t index) const {
    // For a list of three, 0 to 2 give a slot, while -1 and 3 give null. The pointer refers into
    // the list, so it holds only as long as the list is not changed.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

bool AdsManagerHandler::showPriorityAd(const PlacementList& list, std::int32_t index) {
    const AdsHandler_Complete_Fail* slot = slotAt(list, index);
    return slot && showPriority(slot->firstPriority);
}

bool AdsManagerHandler::showSecondaryAd(const PlacementList& list, std::int32_t index) {
    const AdsHandler_Complete_Fail* slot = slotAt(list, index);
    return slot && showPriority(slot->secondPriority);
}

bool AdsManagerHandler::showThirdAd(const PlacementList& list, std::int32_t index) {
    const AdsHandler_Complete_Fail* slot = slotAt(list, index);
    return slot && showPriority(slot->thirdPriority);
}

// Maps a network to its show step. Reachability is tested again for each attempt, so a connection
// lost between two attempts ends the search with no ad.
bool AdsManagerHandler::showPriority(AdPriority network) {
    if (!reachable()) return false;
    switch (network) {
        case AdPriority::Admob:
            return displayAdMobInterstitial();
        case AdPriority::Plexa:
            return showVideoAds();
        case AdPriority::Facebook:
            return ShowFacebookInterstitial();
        case AdPriority::AdColony:
            return displayAdColonyAd();
        case AdPriority::Chartboost:
            return displayChartboostAd();
    }
    // Reached only when the value is none of the enumerators, which counts as not shown.
    return false;
}

bool AdsManagerHandler::displayAdMobInterstitial() {
    return guarded([this] {
        // Started offline: there is nothing to show and nothing is requested.
        if (!interstitial) return false;
        if (interstitial->isLoaded()) {
            interstitial->show();
            // The next ad is requested as soon as this one is shown, so that it can load before
            // the placement comes round again. When none was ready, the request below serves a
            // later call while this one falls through to the next network.
            RequestInterstitial();
            return true;
        }
        RequestInterstitial();
        log().info("Show Ads = Admob Interstitial not loaded");
        return false;
    });
}

bool AdsManagerHandler::showVideoAds() {
    return guarded([this] {
        PlexaSdk& plexa = networks().plexa;
        // The build flag is tested first, so an Amazon build, where Plexa is never initialised,
        // does not ask it for readiness.
        if (amazonBuild || !plexa.isReady(plexaSimpleVideoAd)) {
            log().info("Show Ads = Plexa Ad not loaded");
            return false;
        }
        const std::shared_ptr<PlexaPlacementContent> content =
            plexa.placementContent(plexaSimpleVideoAd);
        if (!content || content->kind() != PlexaContentKind::ShowAd) return false;
        // The empty callback means that this video reports nothing back: it pays no reward and
        // does not touch `rewardedVideoShowing`.
        content->show({});
        return true;
    });
}

bool AdsManagerHandler::ShowFacebookInterstitial() {
    return guarded([this] {
        if (amazonBuild) return false;
        if (isLoaded) {
            interstitialAd->show();
            // Cleared before the new load is started, so that a `loaded` callback arriving during
            // that call is not overwritten.
            isLoaded = false;
            LoadFacebookInterstitial();
            return true;
        }
        log().info("Show Ads = Facebook Interstitial not loaded");
        LoadFacebookInterstitial();
        return false;
    });
}

bool AdsManagerHandler::displayAdColonyAd() {
    return guarded([this] {
        // `_ad` is filled by the `onInterstitialLoaded` subscription. Both branches ask for the
        // next video, so a miss now can still be served later.
        if (_ad) {
            networks().adColony.show(_ad);
            requestSimpleAdColonyInterstitial();
            return true;
        }
        log().info("Show Ads = Simple AdColony Video not loaded");
        requestSimpleAdColonyInterstitial();
        return false;
    });
}

bool AdsManagerHandler::displayChartboostAd() {
    return guarded([this] {
        ChartboostSdk& chartboost = networks().chartboost;
        // Only the "Default" location is used here, and it is cached again on either path.
        if (chartboost.hasInterstitial(kDefault)) {
            chartboost.showInterstitial(kDefault);
            chartboost.cacheInterstitial(kDefault);
            return true;
        }
        chartboost.cacheInterstitial(kDefault);
        return false;
    });
}

void AdsManagerHandler::showCrosspromotionAd() {
    // Not a condition of the ad: a run started offline only gets its networks set up here.
    (void)reachableWithNetworks();
    (void)guarded([this] {
        ChartboostSdk& chartboost = networks().chartboost;
        // The toggle flips before availability is known, so the turn passes even if nothing can be
        // shown. From 0 the interstitial is preferred and the toggle becomes 1; the next call
        // prefers the rewarded video and sets it back to 0.
        const bool preferInterstitial = crosspromotionToggle(engine()) == 0;
        crosspromotionToggle(engine()) = preferInterstitial ? 1 : 0;
        // Showing the kind that was not preferred refills both kinds.
        const auto showInterstitial = [&](bool asFallback) {
            chartboost.showInterstitial(kMainMenu);
            chartboost.cacheInterstitial(kMainMenu);
            if (asFallback) chartboost.cacheRewardedVideo(kMainMenu);
        };
        const auto showRewarded = [&](bool asFallback) {
            chartboost.showRewardedVideo(kMainMenu);
            if (asFallback) chartboost.cacheInterstitial(kMainMenu);
            chartboost.cacheRewardedVideo(kMainMenu);
        };
        // Say the toggle was 0 and only a rewarded video is ready: `showRewarded(true)` shows it,
        // then caches an interstitial and another rewarded video. If neither kind is ready,
        // nothing is shown and nothing is cached.
        if (preferInterstitial) {
            if (chartboost.hasInterstitial(kMainMenu)) {
                showInterstitial(false);
            } else if (chartboost.hasRewardedVideo(kMainMenu)) {
                showRewarded(true);
            }
        } else if (chartboost.hasRewardedVideo(kMainMenu)) {
            showRewarded(false);
        } else if (chartboost.hasInterstitial(kMainMenu)) {
            showInterstitial(true);
        }
    });
}
