#pragma once

// AdColony as the game uses it: configure once with app options and zones, request an
// interstitial per zone, show a loaded one. Loaded, expiring and reward reports arrive as events
// on the main loop.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"

enum class AdColonyOrientation { Portrait, Landscape, All };

struct AdColonyAppOptions {
    std::string userId;
    AdColonyOrientation orientation = AdColonyOrientation::All;
    bool gdprRequired = false;
    std::string gdprConsentString;
};

struct AdColonyAdOptions {
    bool showPrePopup = false;
    bool showPostPopup = false;
};

class AdColonyInterstitial {
public:
    virtual ~AdColonyInterstitial() = default;
    [[nodiscard]] virtual std::string zoneId() const = 0;
};

class AdColonySdk {
public:
    virtual ~AdColonySdk() = default;

    virtual void configure(const std::string& appId, const AdColonyAppOptions& options,
                           const std::vector<std::string>& zoneIds) = 0;
    virtual void requestInterstitial(const std::string& zoneId,
                                     const std::optional<AdColonyAdOptions>& options) = 0;
    virtual void show(const std::shared_ptr<AdColonyInterstitial>& ad) = 0;

    Event<std::shared_ptr<AdColonyInterstitial>> onInterstitialLoaded;
    Event<std::shared_ptr<AdColonyInterstitial>> onInterstitialExpiring;
    // Zone, success flag, reward name, amount.
    Event<std::string, bool, std::string, int> onRewardGranted;
    // A shown ad closed, however it ended (after its reward report).
    Event<std::shared_ptr<AdColonyInterstitial>> onInterstitialClosed;
};
