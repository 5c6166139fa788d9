#include "scenes/AdsManagerObject.h"

#include "core/BuildSettings.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "monetisation/AdsManagerHandler.h"

AdsManagerHandler& createAdsManager(Engine& engine, const BuildSettings& settings) {
    using AdPriority = AdsHandler_Complete_Fail::AdPriority;
    auto& manager = engine.createObject("adsManager").add<AdsManagerHandler>();
    manager.privacyLinks = settings.privacyLinks;
    manager.moreAppsLinks = settings.moreAppsLinks;
    manager.androidAdIds = {settings.admobInterstitalId,     settings.plexaAdId,
                            settings.facebookInterstitialId, settings.adColonyAppId,
                            settings.adColonyVideoZoneId,    settings.adColonyRewardedZoneId};
    manager.androidRelease = static_cast<GameLaunchAccount>(settings.androidRelease);
    for (const auto& [first, second, third] : settings.adsPriorities) {
        manager.adsPriorities.push_back({static_cast<AdPriority>(first),
                                         static_cast<AdPriority>(second),
                                         static_cast<AdPriority>(third)});
    }
    manager.amazonBuild = settings.amazonBuild;
    manager.enableTestingMode = settings.enableTestingMode;
    manager.storeDetailsPage = settings.storeDetailsPage;
    return manager;
}
