#pragma once

// Facebook Audience Network interstitials as the game uses them. Each object loads one ad and
// reports through its callbacks, on the main loop.

#include <functional>
#include <memory>
#include <string>

struct FacebookInterstitialCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failed;
    std::function<void()> impressionLogged;
    std::function<void()> clicked;
};

class FacebookInterstitial {
public:
    virtual ~FacebookInterstitial() = default;
    virtual void setCallbacks(FacebookInterstitialCallbacks callbacks) = 0;
    virtual void load() = 0;
    virtual void show() = 0;
};

class FacebookSdk {
public:
    virtual ~FacebookSdk() = default;
    [[nodiscard]] virtual std::shared_ptr<FacebookInterstitial> createInterstitial(
        const std::string& placementId) = 0;
};
