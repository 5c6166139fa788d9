#include <gmock/gmock.h>

#include "tests/EngineFixture.h"
#include "tests/core/Probe.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public EngineFixture {
protected:
    Journal journal;
};

TEST_F(LifecycleTest, EventsArriveInFrameOrder) {
    // 20 ms frames hold exactly one physics step each.
    constexpr std::int64_t kTwentyMs = 20'000'000;
    GameObject& probeObject = object();
    probeObject.add<Probe>(journal);
    EXPECT_THAT(journal, ElementsAre("probe.awake", "probe.enable"));

    journal.clear();
    frames(1, kTwentyMs);
    // Start-up comes before the frame's physics step, which then already includes the probe.
    EXPECT_THAT(journal, ElementsAre("probe.start", "probe.sequence", "probe.fixedUpdate",
                                     "probe.update", "probe.lateUpdate"));

    journal.clear();
    frames(1, kTwentyMs);
    EXPECT_THAT(journal, ElementsAre("probe.fixedUpdate", "probe.update", "probe.sequence",
                                     "probe.lateUpdate"));

    journal.clear();
    probeObject.setActive(false);
    frames(1, kTwentyMs);
    probeObject.setActive(true);
    EXPECT_THAT(journal, ElementsAre("probe.disable", "probe.enable"));

    journal.clear();
    engine->quit();
    engine->destroy(probeObject);
    EXPECT_THAT(journal, ElementsAre("probe.quit"));
    frames(1, kTwentyMs);
    // The sequence stopped at deactivation; destruction waits for the end of the frame.
    EXPECT_THAT(journal, ElementsAre("probe.quit", "probe.fixedUpdate", "probe.update",
                                     "probe.lateUpdate", "probe.disable", "probe.destroy"));
    EXPECT_TRUE(engine->objects().empty());
}

TEST_F(LifecycleTest, BuildScopeDefersCreationUntilTheTreeIsBuilt) {
    {
        Engine::BuildScope scope(*engine);
        GameObject& parent = object("parent");
        parent.add<Probe>(journal, "parent");
        GameObject& child = engine->createObject("child", &parent);
        child.add<Probe>(journal, "child");
        GameObject& hidden = engine->createObject("hidden", &parent);
        hidden.setActive(false);
        hidden.add<Probe>(journal, "hidden");
        EXPECT_THAT(journal, IsEmpty());
    }
    EXPECT_THAT(journal,
                ElementsAre("parent.awake", "parent.enable", "child.awake", "child.enable"));

    journal.clear();
    frames(1);
    EXPECT_THAT(journal, ElementsAre("parent.start", "parent.sequence", "child.start",
                                     "child.sequence", "parent.update", "child.update",
                                     "parent.lateUpdate", "child.lateUpdate"));

    // An object created inactive is created, and started, when it is first activated.
    journal.clear();
    GameObject* hidden = engine->objects().back().get();
    hidden->setActive(true);
    EXPECT_THAT(journal, ElementsAre("hidden.awake", "hidden.enable"));
}

TEST_F(LifecycleTest, DeactivatingAParentReachesTheWholeSubtree) {
    GameObject& parent = object("parent");
    parent.add<Probe>(journal, "parent");
    GameObject& child = engine->createObject("child", &parent);
    child.add<Probe>(journal, "child");
    frames(1);
    journal.clear();

    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    frames(2);
    EXPECT_THAT(journal, ElementsAre("parent.disable", "child.disable"));
    EXPECT_EQ(engine->sequences().runningCount(), 0u);

    journal.clear();
    engine->destroy(parent);
    frames(1);
    EXPECT_THAT(journal, ElementsAre("parent.destroy", "child.destroy"));
    EXPECT_TRUE(engine->objects().empty());
}

TEST_F(LifecycleTest, StartWaitsForAnInactiveObject) {
    GameObject& probeObject = object();
    probeObject.add<Probe>(journal);
    probeObject.setActive(false);
    frames(3);
    EXPECT_THAT(journal, ElementsAre("probe.awake", "probe.enable", "probe.disable"));
    journal.clear();
    probeObject.setActive(true);
    frames(1);
    EXPECT_THAT(journal, ElementsAre("probe.enable", "probe.start", "probe.sequence",
                                     "probe.fixedUpdate", "probe.update", "probe.lateUpdate"));
}
