#pragma once

// The settings a build of the game ships with: its identifier, the ad identifiers, the priority
// list of ad networks, the outside links and the build's switches. Read from
// assets/build_settings.json at launch and fixed for the run, in the ad manager's own types.

#include <string>
#include <vector>

#include "monetisation/AdIds.h"
#include "monetisation/AdsHandler_Complete_Fail.h"
#include "monetisation/GameLaunchAccount.h"

struct BuildSettings {
    std::string appIdentifier;
    AdIds androidAdIds;
    std::vector<std::string> privacyLinks;
    std::vector<std::string> moreAppsLinks;
    // The publishing account; it picks the links.
    GameLaunchAccount androidRelease = GameLaunchAccount::Quenlor;
    // One slot per entry: the first, second and third network to try.
    std::vector<AdsHandler_Complete_Fail> adsPriorities;
    bool amazonBuild = false;
    bool enableTestingMode = false;

    // The store's details page up to the query; the app's page is this + "id=" + identifier.
    std::string storeDetailsPage;
    std::string socialPage;

    bool operator==(const BuildSettings&) const = default;
};
