/*
 * Creates the ad manager's object and fills the manager from the build settings, so that scenes
 * share one way of setting it up.
 */
#include "scenes/AdsManagerObject.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "monetisation/AdsManagerHandler.h"
#include "scenes/BuildSettings.h"

AdsManagerHandler& createAdsManager(Engine& engine, const BuildSettings& settings) {
    auto& manager = engine.createObject("adsManager").add<AdsManagerHandler>();
    // Eight settings are handed over; appIdentifier and socialPage are not, so a new manager field
    // needs its own line here.
    manager.privacyLinks = settings.privacyLinks;
    manager.moreAppsLinks = settings.moreAppsLinks;
    manager.androidAdIds = settings.androidAdIds;
    manager.androidRelease = settings.androidRelease;
    manager.adsPriorities = settings.adsPriorities;
    manager.amazonBuild = settings.amazonBuild;
    manager.enableTestingMode = settings.enableTestingMode;
    manager.storeDetailsPage = settings.storeDetailsPage;
    return manager;
}
