#pragma once

// An engine on the test doubles with fake ad networks that share the doubles' journal, with a
// helper that creates an ad manager set like a real build, and a count of raised rewards.

#include <functional>

#include "monetisation/AdsManagerHandler.h"
#include "services/GameServices.h"
#include "tests/doubles/DoublesEngineFixture.h"
#include "tests/monetisation/FakeAdNetworks.h"

class AdsFixture : public DoublesEngineFixture {
protected:
    using AdPriority = AdsHandler_Complete_Fail::AdPriority;

    AdsFixture() { launch(); }
    ~AdsFixture() override {
        // The objects go before the fakes they were given.
        engine.reset();
    }

    // A new engine on the fakes, whose rewards are counted. Its counters start as at launch.
    void launch() {
        useBuildList({});
        AdsManagerHandler::onRewardedAdShown(*engine).subscribe(this, [this] { ++rewards; });
    }

    Services services() override { return platform.services(GameServices{ads.networks()}); }

    // A fresh launch: a new engine, and fakes with nothing ready and nothing recorded.
    void relaunch() {
        launch();
        journal = {};
        ads.plexa.ready.clear();
        ads.plexa.content.clear();
        ads.chartboost.interstitials.clear();
        ads.chartboost.rewardedVideos.clear();
        dialogs.shown.clear();
        system.opened.clear();
        rewards = 0;
    }

    // A manager with the build's settings, `configure` applied before its creation step runs.
    AdsManagerHandler& createManager(
        const std::function<void(AdsManagerHandler&)>& configure = {}) {
        Engine::BuildScope scope(*engine);
        auto& manager = engine->createObject("adsManager").add<AdsManagerHandler>();
        manager.androidAdIds = {"admob-unit", "plexa-game",   "fb-placement",
                                "colony-app", "colony-video", "colony-rewarded"};
        manager.privacyLinks = {"https://example.com/privacy0", "https://example.com/privacy1"};
        manager.moreAppsLinks = {"https://example.com/more0", "https://example.com/more1"};
        manager.storeDetailsPage = "https://example.com/store/details?";
        manager.adsPriorities = {{AdPriority::Admob, AdPriority::Plexa, AdPriority::Chartboost}};
        if (configure) configure(manager);
        return manager;
    }

    // A started manager (creation and start-up steps done) with the consent already given.
    AdsManagerHandler& startedManager(
        const std::function<void(AdsManagerHandler&)>& configure = {}) {
        prefs.setInt("consetGDPR", 1);
        AdsManagerHandler& manager = createManager(configure);
        frames(1);
        journal.calls.clear();
        logSink.clear();
        return manager;
    }

    [[nodiscard]] std::vector<std::string> infoLines() const {
        std::vector<std::string> lines;
        for (const auto& line : logSink.lines()) lines.push_back(line.text);
        return lines;
    }

    FakeAdNetworks ads{journal};
    int rewards = 0;
};
