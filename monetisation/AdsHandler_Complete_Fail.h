#pragma once

// One slot of the interstitial priority list: the network tried first, and the ones tried when
// the one before showed nothing.

#include <cstdint>

struct AdsHandler_Complete_Fail {
    enum class AdPriority : std::int32_t {
        Admob = 0,
        Plexa = 1,
        Facebook = 2,
        AdColony = 3,
        Chartboost = 4
    };

    AdPriority firstPriority = AdPriority::Admob;
    AdPriority secondPriority = AdPriority::Admob;
    AdPriority thirdPriority = AdPriority::Admob;

    bool operator==(const AdsHandler_Complete_Fail&) const = default;
};
