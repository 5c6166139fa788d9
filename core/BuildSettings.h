#pragma once

// The settings a build of the game ships with: its identifier, the ad identifiers, the priority
// list of ad networks, the outside links and the build's switches. Read from
// assets/build_settings.json at launch and fixed for the run.

#include <array>
#include <string>
#include <vector>

struct BuildSettings {
    std::string appIdentifier;

    std::string admobInterstitalId;
    std::string plexaAdId;
    std::string facebookInterstitialId;
    std::string adColonyAppId;
    std::string adColonyVideoZoneId;
    std::string adColonyRewardedZoneId;

    std::vector<std::string> privacyLinks;
    std::vector<std::string> moreAppsLinks;
    // The publishing account: 0 Quenlor, 1 Tavimar, 2 Ostrevo.
    int androidRelease = 0;
    // One slot per entry: the first, second and third network to try, each 0 Admob, 1 Plexa,
    // 2 Facebook, 3 AdColony, 4 Chartboost.
    std::vector<std::array<int, 3>> adsPriorities;
    bool amazonBuild = false;
    bool enableTestingMode = false;

    // The store's details page up to the query; the app's page is this + "id=" + identifier.
    std::string storeDetailsPage;
    std::string socialPage;
};
