#pragma once

// The AdMob interstitial API as the game uses it. An interstitial object loads one ad; a new
// object is made for every new ad. Load results arrive on the main loop, never inside load().

#include <memory>
#include <string>

// A plain ad request: no targeting, keywords or extras.
struct AdmobRequest {};

class AdmobInterstitial {
public:
    virtual ~AdmobInterstitial() = default;
    virtual void load(const AdmobRequest& request) = 0;
    [[nodiscard]] virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

class AdmobSdk {
public:
    virtual ~AdmobSdk() = default;
    [[nodiscard]] virtual std::shared_ptr<AdmobInterstitial> createInterstitial(
        const std::string& adUnitId) = 0;
};
