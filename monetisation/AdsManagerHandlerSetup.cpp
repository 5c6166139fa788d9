// The ad manager's registration, network set-up, lifecycle hooks and usage events.

#include <string>

#include "core/Analytics.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/PreferenceStore.h"
#include "core/RegisteredInstance.h"
#include "core/SystemServices.h"
#include "monetisation/AdsManagerHandler.h"
#include "monetisation/Guarded.h"
#include "saved_state/PreferenceKeys.h"
#include "services/GameServices.h"
#include "services/ads/AdColonySdk.h"
#include "services/ads/ChartboostSdk.h"
#include "services/ads/FacebookSdk.h"

namespace {

// Kept in the engine's registry and not in the manager, so the counters and the reward subscribers
// do not depend on any one manager object.
struct AdsManagerState {
    Event<> onRewardedAdShown;
    std::int32_t loadAdNumber_Gameplay_Fail = 0;
    std::int32_t loadAdNumber_MM = 0;
    std::int32_t loadAdNumber_GP_Paused = 0;
    std::int32_t crosspromotionToggle = 0;
};

// The accessors below return references into this one instance, so a caller that writes through
// them changes the shared value; `showAd()` advances its slot counters that way.
AdsManagerState& stateOf(const Engine& engine) { return engine.registry().get<AdsManagerState>(); }

}  // namespace

Event<>& AdsManagerHandler::onRewardedAdShown(const Engine& engine) {
    return stateOf(engine).onRewardedAdShown;
}
std::int32_t& AdsManagerHandler::loadAdNumber_Gameplay_Fail(const Engine& engine) {
    return stateOf(engine).loadAdNumber_Gameplay_Fail;
}
std::int32_t& AdsManagerHandler::loadAdNumber_MM(const Engine& engine) {
    return stateOf(engine).loadAdNumber_MM;
}
std::int32_t& AdsManagerHandler::loadAdNumber_GP_Paused(const Engine& engine) {
    return stateOf(engine).loadAdNumber_GP_Paused;
}
std::int32_t& AdsManagerHandler::crosspromotionToggle(const Engine& engine) {
    return stateOf(engine).crosspromotionToggle;
}
Ref<AdsManagerHandler>& AdsManagerHandler::adsManager(const Engine& engine) {
    return classWideReference<AdsManagerHandler>(engine);
}

namespace {

const char* const kChartboostLocations[] = {"Home Screen", "Default", "Main Menu"};

}  // namespace

const Services& AdsManagerHandler::services() const { return engine().services(); }

const AdNetworks& AdsManagerHandler::networks() const { return gameServices(services()).ads; }

bool AdsManagerHandler::reachable() const { return services().system.networkReachable(); }

void AdsManagerHandler::awake() {
    // Registration has to come first: `start()` and `onEnable()` compare against the registered
    // manager to tell it from a copy.
    if (!registerInstance(adsManager(engine()), *this)) {
        // A copy brought by a later load of a scene: setting the networks up again would add a
        // second reward subscription and pay every reward twice, so it only goes away.
        engine().destroy(gameObject());
        return;
    }
    engine().keepAcrossLoads(gameObject());
    // The consent dialog shown by `start()` puts this name into its text, so it must be filled in
    // by then.
    productName = services().system.productName();
    (void)reachableWithNetworks();
    // The links do not depend on the network, so they are chosen even when the game starts
    // offline.
    chooseLinks();
    services().system.keepScreenAwake();
}

void AdsManagerHandler::start() {
    // A copy waiting for its removal asks nothing: the registered manager already did.
    if (!adsManager(engine()).refersTo(*this)) return;
    // 0 stands for terms not yet accepted; the dialog's "Ok" stores 1.
    if (prefs().getInt(PreferenceKeys::ConsetGDPR) == 0) showConsetDialoug();
    // All three placements share one list but keep separate slot counters. The pointers refer to
    // this object's own member, so a change to `adsPriorities` is seen by each of them at once. An
    // ad asked for before this point finds a null list and shows nothing.
    gameplayFailCompleteAd = &adsPriorities;
    gameplayPauseAd = &adsPriorities;
    mainMenuAd = &adsPriorities;
}

// Only the registered manager subscribes, since a second subscriber would raise the reward twice
// for one video. The subscriptions are keyed on this object, which is how `onDisable()` finds them
// again.
void AdsManagerHandler::onEnable() {
    if (!adsManager(engine()).refersTo(*this)) return;
    ChartboostSdk& chartboost = networks().chartboost;
    chartboost.onRewardedVideoCompleted.subscribe(*this,
                                                  [this](const std::string& location, int reward) {
                                                      didCompleteRewardedVideo(location, reward);
                                                  });
    // A dismissal only lifts the covered state. The reward hangs on the completion event alone, so
    // closing a video early pays nothing here.
    chartboost.onRewardedVideoDismissed.subscribe(
        *this, [this](const std::string&) { rewardedVideoShowing = false; });
}

// There is no test for the registered manager here, so `unsubscribe` has to accept an object that
// never subscribed.
void AdsManagerHandler::onDisable() {
    networks().chartboost.onRewardedVideoCompleted.unsubscribe(*this);
    networks().chartboost.onRewardedVideoDismissed.unsubscribe(*this);
}

// The key is dropped at quit so that the next launch does not find it set.
void AdsManagerHandler::onApplicationQuit() { prefs().deleteKey(PreferenceKeys::ComingFromGP); }

bool AdsManagerHandler::reachableWithNetworks() {
    if (!reachable()) return false;
    if (!networksSetUp_) {
        // Marked before the work starts, so the set-up is attempted once per run even if a step in
        // it fails. A second pass would repeat the AdColony subscriptions, the reward one among
        // them.
        networksSetUp_ = true;
        // The identifiers must be in place before `adInit()`, which hands them to the networks.
        selectIDs_Platform();
        adInit();
    }
    return true;
}

// Turns the publishing account into a position in both link lists: `Quenlor` and `Tavimar` share
// element 0 and `Ostrevo` takes element 1. Any other account leaves both links empty, so they open
// nothing.
void AdsManagerHandler::chooseLinks() {
    std::size_t element = 0;
    switch (androidRelease) {
        case GameLaunchAccount::Quenlor:
        case GameLaunchAccount::Tavimar:
            element = 0;
            break;
        case GameLaunchAccount::Ostrevo:
            element = 1;
            break;
        default:
            return;
    }
    moreAppsLink = linkAt(moreAppsLinks, element, "more-apps");
    privacyPolicyLink = linkAt(privacyLinks, element, "privacy");
}

std::optional<std::string> AdsManagerHandler::linkAt(const std::vector<std::string>& links,
                                                     std::size_t index, const char* what) {
    // With a single link in the list, index 0 returns it, while index 1 logs the error and returns
    // no link.
    if (index < links.size()) return links[index];
    log().error(std::string("the build has no ") + what + " link number " + std::to_string(index) +
                " for its publishing account; that link opens nothing");
    return std::nullopt;
}

void AdsManagerHandler::selectIDs_Platform() {
    admobInterID = androidAdIds.admobInterstitalId;
    plexaAd_ID = androidAdIds.plexaAdId;
    facebookInterstitialAd = androidAdIds.facebookInterstitialId;
    adColonyAppID = androidAdIds.adColonyAppId;
    adColonyVideoZone = androidAdIds.adColonyVideoZoneId;
    adColonyRewardedZone = androidAdIds.adColonyRewardedZoneId;
    // Testing mode replaces only the AdMob unit, and must do so after the copy above or the
    // shipped identifier would win. Plexa receives the testing flag directly in `adInit()`.
    if (enableTestingMode) admobInterID = kAdmobTestInterstitial;
}

void AdsManagerHandler::adInit() {
    // One failing step leaves the networks after it unset for the run.
    (void)guarded([this] {
        RequestInterstitial();
        // Amazon builds leave out Plexa and Facebook; the show steps for those two networks test
        // the same flag.
        if (!amazonBuild) {
            networks().plexa.initialize(plexaAd_ID, enableTestingMode);
            LoadFacebookInterstitial();
        }
        configureAdColonyAd();
        // Subscribing comes before the first requests, so that a loaded ad finds a handler to
        // store it in `_ad`.
        overridedAdColonyMethords();
        requestSimpleAdColonyInterstitial();
        requestRewardedAdColonyInterstitial();
        ChartboostSdk& chartboost = networks().chartboost;
        // Both kinds of ad are cached ahead for each location, because the show steps ask whether
        // one is ready and do not wait for it to load.
        for (const char* location : kChartboostLocations) chartboost.cacheInterstitial(location);
        for (const char* location : kChartboostLocations) chartboost.cacheRewardedVideo(location);
    });
}

void AdsManagerHandler::RequestInterstitial() {
    (void)guarded([this] {
        // Each request builds a new interstitial and replaces the previous one, so `interstitial`
        // stays null until the first set-up and refers to the latest request afterwards.
        interstitial = networks().admob.createInterstitial(admobInterID);
        request = AdmobRequest{};
        interstitial->load(request);
    });
}

void AdsManagerHandler::LoadFacebookInterstitial() {
    if (amazonBuild) return;
    (void)guarded([this] {
        interstitialAd = networks().facebook.createInterstitial(facebookInterstitialAd);
        // The callbacks belong to this manager's object and fall silent once it is gone.
        const Ref<AdsManagerHandler> self(*this);
        FacebookInterstitialCallbacks callbacks;
        // `isLoaded` becomes true only here, and `ShowFacebookInterstitial()` shows nothing until
        // it is. A failed load just logs and leaves the flag alone; the next attempt to show asks
        // for a new ad.
        callbacks.loaded = [self] {
            if (!self) return;
            self->log().info("Interstitial ad loaded.");
            self->isLoaded = true;
        };
        callbacks.failed = [self](const std::string& error) {
            if (self) self->log().info("Interstitial ad failed to load with error: " + error);
        };
        callbacks.impressionLogged = [self] {
            if (self) self->log().info("Interstitial ad logged impression.");
        };
        callbacks.clicked = [self] {
            if (self) self->log().info("Interstitial ad clicked.");
        };
        // The callbacks are attached before loading starts, so that no result can arrive without a
        // handler.
        interstitialAd->setCallbacks(std::move(callbacks));
        interstitialAd->load();
    });
}

void AdsManagerHandler::configureAdColonyAd() {
    AdColonyAppOptions options;
    options.userId = "foo";
    options.orientation = AdColonyOrientation::Landscape;
    options.gdprRequired = true;
    // Consent is reported as given only once the player has accepted the terms.
    const bool consented = prefs().getInt(PreferenceKeys::ConsetGDPR) != 0;
    // Builds a string of one character, "1" after acceptance and "0" before. The preference is
    // read when the network is configured, so an answer given later in the run does not change
    // what was passed.
    options.gdprConsentString = std::string(1, consented ? '1' : '0');
    networks().adColony.configure(adColonyAppID, options,
                                  {adColonyVideoZone, adColonyRewardedZone});
}

void AdsManagerHandler::overridedAdColonyMethords() {
    AdColonySdk& adColony = networks().adColony;
    // These subscriptions belong to the one-time set-up, not to `onEnable()`, and `onDisable()`
    // does not remove them. Calling this method again would register the handlers a second time.
    adColony.onInterstitialLoaded.subscribe(
        *this, [this](std::shared_ptr<AdColonyInterstitial> ad) { _ad = std::move(ad); });
    adColony.onInterstitialExpiring.subscribe(*this,
                                              [this](const std::shared_ptr<AdColonyInterstitial>&) {
                                                  // An expiring ad is replaced by a new request for
                                                  // the video zone.
                                                  requestSimpleAdColonyInterstitial();
                                              });
    adColony.onRewardGranted.subscribe(
        *this, [this](const std::string& zone, bool success, const std::string& name, int amount) {
            adColonyRewardGranted(zone, success, name, amount);
        });
    // One ad covers the game at a time: whichever closes, a rewarded video is no longer up.
    adColony.onInterstitialClosed.subscribe(
        *this,
        [this](const std::shared_ptr<AdColonyInterstitial>&) { rewardedVideoShowing = false; });
}

void AdsManagerHandler::requestSimpleAdColonyInterstitial() {
    (void)guarded(
        [this] { networks().adColony.requestInterstitial(adColonyVideoZone, std::nullopt); });
}

void AdsManagerHandler::requestRewardedAdColonyInterstitial() {
    (void)guarded(
        [this] { networks().adColony.requestInterstitial(adColonyRewardedZone, std::nullopt); });
}

void AdsManagerHandler::recordPlexaLogs(const std::string& logName,
                                        const std::string& logDiscription, std::int32_t number) {
    // An event recorded while offline is dropped, not kept for later.
    if (!reachable()) return;
    services().analytics.customEvent(logName, logDiscription, number);
}
