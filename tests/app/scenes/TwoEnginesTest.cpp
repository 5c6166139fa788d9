// Two games in one process, each in a level of its own: every class-wide reference and the ad
// manager's counters belong to the engine that owns the objects, so neither game reaches the
// other's controller, gun or ad manager.

#include <gtest/gtest.h>

#include <memory>

#include "combat/Shooting.h"
#include "core/GameObject.h"
#include "level_play/GameplayScript_Handler.h"
#include "monetisation/AdsManagerHandler.h"
#include "saved_state/PreferenceKeys.h"
#include "scenes/GameBuildList.h"
#include "scenes/GameContent.h"
#include "tests/headless/HeadlessEngine.h"

namespace {

// The menu, then the first world's level, a few frames in.
struct Game : HeadlessEngine {
    Game()
        : HeadlessEngine([](Log& log) {
              return makeGameBuildList(std::make_shared<const GameContent>(
                  GameContent::load(BULLET_GUARD_ASSETS_DIR, log)));
          }) {
        platform.prefs.setInt(PreferenceKeys::ConsetGDPR, 1);
        engine->loadSceneNow(0);
        engine->scenes().loadScene(1);
        frames(5);
    }
};

template <class T>
void expectEachOwnsItsOwn(const Ref<T>& first, const Engine& firstEngine, const Ref<T>& second,
                          const Engine& secondEngine) {
    ASSERT_TRUE(first.alive());
    ASSERT_TRUE(second.alive());
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(&first->engine(), &firstEngine);
    EXPECT_EQ(&second->engine(), &secondEngine);
}

}  // namespace

TEST(TwoEnginesTest, EachReachesOnlyItsOwnRegisteredObjects) {
    Game first;
    Game second;
    const Engine& a = *first.engine;
    const Engine& b = *second.engine;

    expectEachOwnsItsOwn(GameplayScript_Handler::gsh(a), a, GameplayScript_Handler::gsh(b), b);
    expectEachOwnsItsOwn(Shooting::sh(a), a, Shooting::sh(b), b);
    expectEachOwnsItsOwn(AdsManagerHandler::adsManager(a), a, AdsManagerHandler::adsManager(b), b);

    // What one game does stays in it.
    AdsManagerHandler::loadAdNumber_MM(a) = 3;
    EXPECT_EQ(AdsManagerHandler::loadAdNumber_MM(b), 0);
    int rewardsInSecond = 0;
    AdsManagerHandler::onRewardedAdShown(b).subscribe(&rewardsInSecond, [&] { ++rewardsInSecond; });
    AdsManagerHandler::onRewardedAdShown(a).raise();
    EXPECT_EQ(rewardsInSecond, 0);
    GameplayScript_Handler::gsh(a)->levelFail_CompleteStatusEvent(true);
    EXPECT_TRUE(GameplayScript_Handler::gsh(a)->performed);
    EXPECT_FALSE(GameplayScript_Handler::gsh(b)->performed);

    // A game gone leaves the other's references as they were.
    const GameplayScript_Handler* secondController = GameplayScript_Handler::gsh(b).get();
    first.engine.reset();
    EXPECT_EQ(GameplayScript_Handler::gsh(b).get(), secondController);
}
