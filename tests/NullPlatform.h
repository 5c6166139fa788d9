/*
 * Builds a `Services` from inert objects that live as members of one `NullPlatform`. The caller's
 * preferences, log, input and random source pass straight through; the rest comes from the
 * doubles. The ad networks are handed out as references to those members, so the `NullPlatform`
 * must outlive whatever uses them. No double raises an event or calls a callback, so code that
 * waits for an ad's report gets none from here.
 */
#pragma once

// Stand-ins for the dialog, analytics, system and ad-network services where a program or test
// does not care about them: no network is reachable, dialogs and events go nowhere, and every ad
// network has nothing to show.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Analytics.h"
#include "core/NativeDialogs.h"
#include "core/Services.h"
#include "core/SystemServices.h"
#include "core/ads/AdColonySdk.h"
#include "core/ads/AdmobSdk.h"
#include "core/ads/ChartboostSdk.h"
#include "core/ads/FacebookSdk.h"
#include "core/ads/PlexaSdk.h"

class NullPlatform {
public:
    // Asked for explicitly because declaring the copy constructor below suppresses the implicit
    // one.
    NullPlatform() = default;
    // A copy would have its own doubles while services made earlier still referred to the
    // original's. Deleting the copy operations also leaves the class without moves.
    NullPlatform(const NullPlatform&) = delete;
    NullPlatform& operator=(const NullPlatform&) = delete;

    // Repeated calls refer to the same ad doubles, so engines made from one `NullPlatform` share
    // them.
    [[nodiscard]] Services services(PreferenceStore& prefs, Log& log, InputSource& input,
                                    Random& random) {
        return {prefs,    log,
                input,    random,
                dialogs_, analytics_,
                system_,  AdNetworks{admob_, plexa_, facebook_, adColony_, chartboost_}};
    }

private:
    struct Dialogs final : NativeDialogs {
        void show(Dialog) override {}
    };
    struct NoAnalytics final : Analytics {
        void customEvent(const std::string&, const std::string&, std::int32_t) override {}
    };
    struct System final : SystemServices {
        [[nodiscard]] bool networkReachable() const override { return false; }
        void openAddress(const std::string&) override {}
        // Returns like any other call, so the test process goes on after the game asks to quit.
        void quit() override {}
        [[nodiscard]] std::string productName() const override { return "Bullet Guard"; }
        [[nodiscard]] std::string appIdentifier() const override {
            return "com.example.bulletguard";
        }
        void keepScreenAwake() override {}
    };
    // A load never completes: `isLoaded` stays false after `load`, however long a caller polls it.
    struct AdmobInterstitialNone final : AdmobInterstitial {
        void load(const AdmobRequest&) override {}
        [[nodiscard]] bool isLoaded() const override { return false; }
        void show() override {}
    };
    struct Admob final : AdmobSdk {
        [[nodiscard]] std::shared_ptr<AdmobInterstitial> createInterstitial(
            const std::string&) override {
            // A real object, so callers can load and poll it without a null check.
            return std::make_shared<AdmobInterstitialNone>();
        }
    };
    struct Plexa final : PlexaSdk {
        void initialize(const std::string&, bool) override {}
        [[nodiscard]] bool isReady(const std::string&) const override { return false; }
        [[nodiscard]] std::shared_ptr<PlexaPlacementContent> placementContent(
            const std::string&) override {
            // The interface's own answer for a placement without content, in step with `isReady`
            // being false.
            return nullptr;
        }
    };
    // The callbacks are dropped, so a load neither succeeds nor fails; it stays undecided.
    struct FacebookInterstitialNone final : FacebookInterstitial {
        void setCallbacks(FacebookInterstitialCallbacks) override {}
        void load() override {}
        void show() override {}
    };
    struct Facebook final : FacebookSdk {
        [[nodiscard]] std::shared_ptr<FacebookInterstitial> createInterstitial(
            const std::string&) override {
            return std::make_shared<FacebookInterstitialNone>();
        }
    };
    // The events inherited from the interface can still be subscribed to; `show` raises no closed
    // or reward report.
    struct AdColony final : AdColonySdk {
        void configure(const std::string&, const AdColonyAppOptions&,
                       const std::vector<std::string>&) override {}
        void requestInterstitial(const std::string&,
                                 const std::optional<AdColonyAdOptions>&) override {}
        void show(const std::shared_ptr<AdColonyInterstitial>&) override {}
    };
    // Showing a rewarded video raises neither its completion nor its dismissal, so no reward comes
    // from it.
    struct Chartboost final : ChartboostSdk {
        void cacheInterstitial(const std::string&) override {}
        [[nodiscard]] bool hasInterstitial(const std::string&) const override { return false; }
        void showInterstitial(const std::string&) override {}
        void cacheRewardedVideo(const std::string&) override {}
        [[nodiscard]] bool hasRewardedVideo(const std::string&) const override { return false; }
        void showRewardedVideo(const std::string&) override {}
    };

    Dialogs dialogs_;
    NoAnalytics analytics_;
    System system_;
    Admob admob_;
    Plexa plexa_;
    Facebook facebook_;
    AdColony adColony_;
    Chartboost chartboost_;
};
