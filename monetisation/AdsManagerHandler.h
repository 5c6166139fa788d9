#pragma once

// The game's one ad manager. It mediates five ad networks (AdMob, Plexa, Facebook Audience
// Network, AdColony, Chartboost): sets them up when it is created, serves interstitials by a
// priority list per placement, rewarded videos with a reward event, the native dialogs (consent,
// rate, exit, "Ad not available") and the outside links, and sends usage events.
//
// The first manager object registers itself in `adsManager` and survives every scene load; the
// copies that later scene loads bring remove themselves without touching the networks. It sets
// the networks up once, when it is created or, after a start offline, at the first ad asked for
// once the network is reachable. Every
// entry point tests network reachability first; every call into a network or the dialog plug-in
// is guarded, and a failure counts as "not shown". Callers learn nothing back: a watched rewarded
// video raises `onRewardedAdShown(engine())` for whoever is subscribed at that moment.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Event.h"
#include "core/Ref.h"
#include "monetisation/AdIds.h"
#include "monetisation/AdsHandler_Complete_Fail.h"
#include "monetisation/GameLaunchAccount.h"
#include "services/ads/AdmobSdk.h"
#include "services/ads/PlexaSdk.h"

class AdColonyInterstitial;
struct AdNetworks;
class FacebookInterstitial;
struct Services;

// The reward event's handler: no arguments, no result.
using rewardedAdShown = Event<>::Handler;

class AdsManagerHandler : public Behaviour {
public:
    using AdPriority = AdsHandler_Complete_Fail::AdPriority;
    using PlacementList = std::vector<AdsHandler_Complete_Fail>;

    // The class-wide state, kept by the engine: the reward event, the placements' slot rotation,
    // the cross-promotion toggle (each 0 at launch), and the registered manager.
    static Event<>& onRewardedAdShown(const Engine& engine);
    static std::int32_t& loadAdNumber_Gameplay_Fail(const Engine& engine);
    static std::int32_t& loadAdNumber_MM(const Engine& engine);
    static std::int32_t& loadAdNumber_GP_Paused(const Engine& engine);
    static std::int32_t& crosspromotionToggle(const Engine& engine);
    static Ref<AdsManagerHandler>& adsManager(const Engine& engine);

    std::string productName;
    std::vector<std::string> privacyLinks;
    std::vector<std::string> moreAppsLinks;
    AdIds androidAdIds;
    GameLaunchAccount androidRelease = GameLaunchAccount::Quenlor;
    std::string admobInterID;
    std::string plexaAd_ID;
    std::string facebookInterstitialAd;
    std::string adColonyAppID;
    std::string adColonyVideoZone;
    std::string adColonyRewardedZone;
    std::optional<std::string> moreAppsLink;
    std::optional<std::string> privacyPolicyLink;
    PlacementList adsPriorities;
    // Null until the start-up step points them at adsPriorities; a null list shows nothing.
    const PlacementList* mainMenuAd = nullptr;
    const PlacementList* gameplayFailCompleteAd = nullptr;
    const PlacementList* gameplayPauseAd = nullptr;
    bool amazonBuild = false;
    bool enableTestingMode = false;
    // The store's details-page address up to its query; "id=" and the app's identifier follow.
    std::string storeDetailsPage;
    std::shared_ptr<AdmobInterstitial> interstitial;
    AdmobRequest request;
    std::shared_ptr<AdColonyInterstitial> _ad;
    std::shared_ptr<FacebookInterstitial> interstitialAd;
    bool isLoaded = false;
    // A rewarded video covers the game: from its show until it closes, however it ends.
    bool rewardedVideoShowing = false;
    std::string plexaSimpleVideoAd = "video";
    std::string plexaRewardedVideoAd = "rewardedVideo";

    // AdMob's published test interstitial unit, used in testing mode.
    static constexpr const char* kAdmobTestInterstitial = "ca-app-pub-3940256099942544/1033173712";

    // Set-up and lifecycle.
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationQuit() override;
    void selectIDs_Platform();
    void adInit();
    void RequestInterstitial();
    void LoadFacebookInterstitial();
    void configureAdColonyAd();
    void overridedAdColonyMethords();
    void requestSimpleAdColonyInterstitial();
    void requestRewardedAdColonyInterstitial();
    // One usage event `logName` with the single entry logDiscription = number, when reachable.
    void recordPlexaLogs(const std::string& logName, const std::string& logDiscription,
                         std::int32_t number);

    // Interstitials. Placement codes: 0 main menu, 1 level end, 2 pause; others do nothing.
    void showAd(std::int32_t code);
    void displayAd(const PlacementList& list, std::int32_t index);
    [[nodiscard]] bool showPriorityAd(const PlacementList& list, std::int32_t index);
    [[nodiscard]] bool showSecondaryAd(const PlacementList& list, std::int32_t index);
    [[nodiscard]] bool showThirdAd(const PlacementList& list, std::int32_t index);
    [[nodiscard]] bool displayAdMobInterstitial();
    [[nodiscard]] bool showVideoAds();
    [[nodiscard]] bool ShowFacebookInterstitial();
    [[nodiscard]] bool displayAdColonyAd();
    [[nodiscard]] bool displayChartboostAd();
    // Chartboost at "Main Menu", preferring its interstitial and its rewarded video in turn.
    void showCrosspromotionAd();

    // Rewarded videos: Plexa, then AdColony, then Chartboost, else the "Ad not available" dialog.
    void showRewardedVideoAd();
    [[nodiscard]] bool showRewardedPlexaAd();
    [[nodiscard]] bool showRewardedAdColony();
    [[nodiscard]] bool showRewardedChartboost();
    [[nodiscard]] bool showRewardedAd();
    void handleShowResult(PlexaShowResult result);
    void didCompleteRewardedVideo(const std::string& location, std::int32_t reward);
    void adColonyRewardGranted(const std::string& zone, bool success, const std::string& rewardName,
                               std::int32_t amount);

    // Native dialogs and links; each returns at once, the dialogs act when the player answers.
    void showConsetDialoug();
    void showRateMenu();
    void showRateUsDialoug();
    void openRateUs();
    void showExitMenu();
    void openMoreApps();
    [[nodiscard]] std::optional<std::string> privacyPolicy() const;

private:
    [[nodiscard]] const Services& services() const;
    [[nodiscard]] const AdNetworks& networks() const;
    [[nodiscard]] bool reachable() const;
    // Reachability, and the networks set up the first time it is found: at creation, or for a
    // run that started offline at the first ad asked for once the network is back. Only the
    // registered manager calls it, so the networks are set up (and subscribed to) once.
    [[nodiscard]] bool reachableWithNetworks();
    void chooseLinks();
    [[nodiscard]] std::optional<std::string> linkAt(const std::vector<std::string>& links,
                                                    std::size_t index, const char* what);
    [[nodiscard]] bool showPriority(AdPriority network);
    [[nodiscard]] const AdsHandler_Complete_Fail* slotAt(const PlacementList& list,
                                                         std::int32_t index) const;
    void openAddress(const std::optional<std::string>& address);

    bool networksSetUp_ = false;
};
