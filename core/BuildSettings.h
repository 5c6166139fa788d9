#pragma once

// The settings a build fixes for the ad manager and the menu's links: ad identifiers, the
// publishing account, the interstitial priority slots and the outside pages. Plain data, read
// from the content files; the scene builders copy it into the behaviours that use it.

#include <array>
#include <string>
#include <vector>

struct BuildSettings {
    std::string appIdentifier;
    std::string admobInterstitalId, plexaAdId, facebookInterstitialId, adColonyAppId,
        adColonyVideoZoneId, adColonyRewardedZoneId;
    std::vector<std::string> privacyLinks, moreAppsLinks;
    int androidRelease = 0;
    std::vector<std::array<int, 3>> adsPriorities;
    bool amazonBuild = false;
    bool enableTestingMode = false;
    std::string storeDetailsPage;
    std::string socialPage;
};
