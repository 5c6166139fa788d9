/*
 * Turns calls on the fake networks into lines of text such as "admob.load admob-unit", written to
 * one CallJournal that all the fakes share, so a test can match the order of calls across
 * networks. Readiness lives in public members that tests set directly, and asking for it through
 * isLoaded, isReady or the Chartboost queries is not recorded. The journal is held by reference
 * and must outlive the fakes and the ads they hand out. Where a method records a call and then
 * changes state, the record comes first, so an exception from the journal leaves that state as it
 * was.
 */
#pragma once

// Doubles of the five ad networks. Nothing loads by itself: a test says which ads are ready
// (an AdMob interstitial loaded, a Plexa placement ready, a Chartboost location cached) and
// raises the networks' reports itself.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/ads/AdColonySdk.h"
#include "services/ads/AdNetworks.h"
#include "services/ads/AdmobSdk.h"
#include "services/ads/ChartboostSdk.h"
#include "services/ads/FacebookSdk.h"
#include "services/ads/PlexaSdk.h"
#include "tests/doubles/CallJournal.h"

class FakeAdmobInterstitial final : public AdmobInterstitial {
public:
    FakeAdmobInterstitial(CallJournal& journal, std::string adUnit)
        : unit(std::move(adUnit)), journal_(journal) {}
    // Leaves `loaded` alone, so an interstitial stays unloaded until a test sets the flag.
    void load(const AdmobRequest&) override { journal_.record("admob.load " + unit); }
    [[nodiscard]] bool isLoaded() const override { return loaded; }
    void show() override { journal_.record("admob.show " + unit); }

    const std::string unit;
    bool loaded = false;

private:
    CallJournal& journal_;
};

class FakeAdmob final : public AdmobSdk {
public:
    explicit FakeAdmob(CallJournal& journal) : journal_(journal) {}
    // Keeps a share of each interstitial in `created`, so a test can still reach one after the
    // manager lets go of it. The newest is at the back.
    [[nodiscard]] std::shared_ptr<AdmobInterstitial> createInterstitial(
        const std::string& unit) override {
        journal_.record("admob.create " + unit);
        created.push_back(std::make_shared<FakeAdmobInterstitial>(journal_, unit));
        return created.back();
    }
    std::vector<std::shared_ptr<FakeAdmobInterstitial>> created;

private:
    CallJournal& journal_;
};

class FakePlexaContent final : public PlexaPlacementContent {
public:
    FakePlexaContent(CallJournal& journal, std::string placement, PlexaContentKind kind)
        : journal_(journal), placement_(std::move(placement)), kind_(kind) {}
    [[nodiscard]] PlexaContentKind kind() const override { return kind_; }
    // Stores the callback instead of calling it, and the test ends the video later through
    // `finished`. The suffix tells a rewarded show from a plain one and has to be built before the
    // callback is moved away. A plain show leaves `finished` empty, so check it before calling.
    void show(FinishCallback callback) override {
        journal_.record("plexa.show " + placement_ + (callback ? " with callback" : ""));
        finished = std::move(callback);
    }
    FinishCallback finished;

private:
    CallJournal& journal_;
    std::string placement_;
    PlexaContentKind kind_;
};

class FakePlexa final : public PlexaSdk {
public:
    explicit FakePlexa(CallJournal& journal) : journal_(journal) {}
    void initialize(const std::string& gameId, bool testMode) override {
        journal_.record("plexa.initialize " + gameId + (testMode ? " test" : " live"));
    }
    // Looks at `ready` alone and not at `content`, which lets a test set up a placement that is
    // ready but has nothing to show.
    [[nodiscard]] bool isReady(const std::string& placement) const override {
        return ready.contains(placement);
    }
    [[nodiscard]] std::shared_ptr<PlexaPlacementContent> placementContent(
        const std::string& placement) override {
        journal_.record("plexa.content " + placement);
        // Uses `find` because `operator[]` would add an empty entry for a placement that was
        // merely asked about.
        const auto found = content.find(placement);
        return found == content.end() ? nullptr : found->second;
    }
    // Gives `placement` content of `kind`; returns it so a test can finish the show.
    std::shared_ptr<FakePlexaContent> fill(const std::string& placement,
                                           PlexaContentKind kind = PlexaContentKind::ShowAd) {
        // Replaces earlier content for the placement; a test that kept the old pointer still holds
        // the old object, with its own callback. Neither the journal nor `ready` is touched.
        return content[placement] = std::make_shared<FakePlexaContent>(journal_, placement, kind);
    }

    std::set<std::string> ready;
    std::map<std::string, std::shared_ptr<FakePlexaContent>> content;

private:
    CallJournal& journal_;
};

class FakeFacebookInterstitial final : public FacebookInterstitial {
public:
    FakeFacebookInterstitial(CallJournal& journal, std::string placement)
        : journal_(journal), placement_(std::move(placement)) {}
    // Not journaled, so expected call lists go from "facebook.create" straight to "facebook.load".
    // The callbacks run when a test invokes them.
    void setCallbacks(FacebookInterstitialCallbacks given) override {
        callbacks = std::move(given);
    }
    void load() override { journal_.record("facebook.load " + placement_); }
    void show() override { journal_.record("facebook.show " + placement_); }
    FacebookInterstitialCallbacks callbacks;

private:
    CallJournal& journal_;
    std::string placement_;
};

class FakeFacebook final : public FacebookSdk {
public:
    explicit FakeFacebook(CallJournal& journal) : journal_(journal) {}
    [[nodiscard]] std::shared_ptr<FacebookInterstitial> createInterstitial(
        const std::string& placement) override {
        journal_.record("facebook.create " + placement);
        created.push_back(std::make_shared<FakeFacebookInterstitial>(journal_, placement));
        return created.back();
    }
    std::vector<std::shared_ptr<FakeFacebookInterstitial>> created;

private:
    CallJournal& journal_;
};

// Carries just its zone and has no journal, because an AdColony ad is shown through the SDK
// object, which records the call.
class FakeAdColonyAd final : public AdColonyInterstitial {
public:
    explicit FakeAdColonyAd(std::string zone) : zone_(std::move(zone)) {}
    [[nodiscard]] std::string zoneId() const override { return zone_; }

private:
    std::string zone_;
};

class FakeAdColony final : public AdColonySdk {
public:
    explicit FakeAdColony(CallJournal& journal) : journal_(journal) {}
    // The journal line holds the app id alone; options and zones are kept in members for a test to
    // inspect.
    void configure(const std::string& appId, const AdColonyAppOptions& given,
                   const std::vector<std::string>& zoneIds) override {
        journal_.record("adcolony.configure " + appId);
        options = given;
        zones = zoneIds;
    }
    void requestInterstitial(const std::string& zone,
                             const std::optional<AdColonyAdOptions>& given) override {
        journal_.record("adcolony.request " + zone + (given ? " with options" : ""));
        // Overwritten by every request, so a later one without options empties it. Read it right
        // after the request under test.
        lastRequestOptions = given;
    }
    // Needs a real ad: the pointer is dereferenced for its zone without a null check.
    void show(const std::shared_ptr<AdColonyInterstitial>& ad) override {
        journal_.record("adcolony.show " + ad->zoneId());
    }
    // Reports an ad of `zone` loaded, as the network would.
    void load(const std::string& zone) {
        onInterstitialLoaded.raise(std::make_shared<FakeAdColonyAd>(zone));
    }

    AdColonyAppOptions options;
    std::vector<std::string> zones;
    std::optional<AdColonyAdOptions> lastRequestOptions;

private:
    CallJournal& journal_;
};

class FakeChartboost final : public ChartboostSdk {
public:
    explicit FakeChartboost(CallJournal& journal) : journal_(journal) {}
    // Records the request but does not make the location ready. After a show and a new cache
    // request, `hasInterstitial` is still false until a test inserts the location again.
    void cacheInterstitial(const std::string& location) override {
        journal_.record("chartboost.cacheInterstitial " + location);
    }
    [[nodiscard]] bool hasInterstitial(const std::string& location) const override {
        return interstitials.contains(location);
    }
    void showInterstitial(const std::string& location) override {
        journal_.record("chartboost.showInterstitial " + location);
        // An ad can be shown once per insert, as a cached ad is used up by its show. Erasing a
        // location that is not in the set does nothing.
        interstitials.erase(location);
    }
    void cacheRewardedVideo(const std::string& location) override {
        journal_.record("chartboost.cacheRewardedVideo " + location);
    }
    [[nodiscard]] bool hasRewardedVideo(const std::string& location) const override {
        return rewardedVideos.contains(location);
    }
    void showRewardedVideo(const std::string& location) override {
        journal_.record("chartboost.showRewardedVideo " + location);
        rewardedVideos.erase(location);
    }

    std::set<std::string> interstitials;
    std::set<std::string> rewardedVideos;

private:
    CallJournal& journal_;
};

// Bundles one fake per network around the same journal, which gives a test a single timeline for
// all five.
struct FakeAdNetworks {
    explicit FakeAdNetworks(CallJournal& journal)
        : admob(journal),
          plexa(journal),
          facebook(journal),
          adColony(journal),
          chartboost(journal) {}
    // The braces fill AdNetworks by position, so the fakes must stand in the order in which it
    // takes them.
    [[nodiscard]] AdNetworks networks() { return {admob, plexa, facebook, adColony, chartboost}; }

    FakeAdmob admob;
    FakePlexa plexa;
    FakeFacebook facebook;
    FakeAdColony adColony;
    FakeChartboost chartboost;
};
