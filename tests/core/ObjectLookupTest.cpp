/*
 * Looks objects up by bare name or by path while their parents are switched on and off. Two
 * children share the name "home", so which one is found depends on the active state they inherit
 * from their screens.
 */
#include "core/ObjectLookup.h"
#include "tests/doubles/DoublesEngineFixture.h"

class ObjectLookupTest : public DoublesEngineFixture {};

TEST_F(ObjectLookupTest, ActiveWinsThenInactiveThenAmbiguityNamesThePaths) {
    GameObject& pauseScreen = object("pauseScreen");
    GameObject& pauseHome = engine->createObject("home", &pauseScreen);
    GameObject& failedScreen = object("failedScreen");
    GameObject& failedHome = engine->createObject("home", &failedScreen);

    // Both are active, so neither wins, and the message lists paths that would each settle the
    // choice.
    EXPECT_EQ(findObject(*engine, "home").ambiguity,
              "home is ambiguous: pauseScreen/home, failedScreen/home");
    EXPECT_EQ(findObject(*engine, "failedScreen/home").object, &failedHome);

    pauseScreen.setActive(false);
    EXPECT_EQ(findObject(*engine, "home").object, &failedHome);
    failedScreen.setActive(false);
    // With both inactive there is again no preference between them.
    EXPECT_FALSE(findObject(*engine, "home").ambiguity.empty());
    pauseScreen.setActive(true);
    EXPECT_EQ(findObject(*engine, "home").object, &pauseHome);

    EXPECT_EQ(findObject(*engine, "ome").object, nullptr) << "whole names only";
    EXPECT_EQ(findObject(*engine, "nothing").object, nullptr);
    EXPECT_TRUE(findObject(*engine, "nothing").ambiguity.empty());
}
