#pragma once

// The ad identifiers a build ships with, one per network use.

#include <string>

struct AdIds {
    std::string admobInterstitalId;
    std::string plexaAdId;
    std::string facebookInterstitialId;
    std::string adColonyAppId;
    std::string adColonyVideoZoneId;
    std::string adColonyRewardedZoneId;

    bool operator==(const AdIds&) const = default;
};
