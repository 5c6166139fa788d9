#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "tests/core/Probe.h"
#include "tests/doubles/DoublesEngineFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// 20 ms frames hold exactly one physics step each.
constexpr std::int64_t kTwentyMs = 20'000'000;

// Overrides no hook, so it leaves every per-frame list after its first frame.
class Quiet : public Behaviour {};

// Switches another object off in its frame step.
class SwitchOff : public Behaviour {
public:
    explicit SwitchOff(GameObject& target) : target_(target) {}
    void update() override { target_.setActive(false); }

private:
    GameObject& target_;
};

// Notes its steps as a probe does, and switches its target off in its frame step.
class SwitchingProbe : public Probe {
public:
    using Probe::Probe;
    GameObject* target = nullptr;

    void update() override {
        Probe::update();
        if (target) target->setActive(false);
    }
};

// The frame steps and switches on and off the journal holds, in order.
Journal frameSteps(const Journal& journal) {
    Journal steps;
    std::ranges::copy_if(journal, std::back_inserter(steps), [](const std::string& entry) {
        return entry.ends_with(".update") || entry.ends_with("able");
    });
    return steps;
}

}  // namespace

class LifecycleTest : public DoublesEngineFixture {
protected:
    Journal journal;
};

TEST_F(LifecycleTest, EventsArriveInFrameOrder) {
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

// A frame of ten seconds, as a headless run with long frames or a stalled one gives: a quarter
// second of physics steps, not five hundred, and the next frame starts afresh.
TEST_F(LifecycleTest, ALongFrameRunsAtMostAQuarterSecondOfPhysicsSteps) {
    object().add<Probe>(journal);
    frames(1);
    const auto physicsSteps = [&] {
        const auto count = std::count(journal.begin(), journal.end(), "probe.fixedUpdate");
        journal.clear();
        return count;
    };
    physicsSteps();
    frames(1, 10'000'000'000);
    EXPECT_EQ(physicsSteps(), 12);
    frames(1, Engine::kPhysicsStepNanos);
    EXPECT_EQ(physicsSteps(), 1);
}

TEST_F(LifecycleTest, SwitchingOffStillReachesBehavioursMovedUpTheirHookLists) {
    object("quiet").add<Quiet>();
    GameObject& doomed = object("doomed");
    doomed.add<Probe>(journal, "doomed");
    object("first").add<Probe>(journal, "first");
    GameObject& second = object("second");
    second.add<Probe>(journal, "second");
    frames(1, kTwentyMs);  // the quiet one leaves the lists
    engine->destroy(doomed);
    frames(1, kTwentyMs);  // so does the destroyed one

    journal.clear();
    second.setActive(false);
    frames(1, kTwentyMs);
    EXPECT_THAT(journal, ElementsAre("second.disable", "first.fixedUpdate", "first.update",
                                     "first.sequence", "first.lateUpdate"));
    journal.clear();
    second.setActive(true);
    frames(1, kTwentyMs);
    EXPECT_THAT(journal, ElementsAre("second.enable", "first.fixedUpdate", "second.fixedUpdate",
                                     "first.update", "second.update", "first.sequence",
                                     "first.lateUpdate", "second.lateUpdate"));
}

TEST_F(LifecycleTest, ABehaviourSwitchedOffByAnEarlierOneMissesThatFramesSteps) {
    GameObject& target = object("target");
    object("switch").add<SwitchOff>(target);
    target.add<Probe>(journal, "target");
    frames(1);
    EXPECT_THAT(journal, ElementsAre("target.awake", "target.enable", "target.start",
                                     "target.sequence", "target.disable"));
}

TEST_F(LifecycleTest, BehavioursOfOneKindAmongOthersKeepTheirOrderAndCanBeSwitchedOffMidWay) {
    GameObject& a = object("a");
    GameObject& quiet = object("quiet");
    GameObject& b = object("b");
    GameObject& c = object("c");
    GameObject& d = object("d");
    GameObject& e = object("e");
    auto& switching = a.add<SwitchingProbe>(journal, "a");
    quiet.add<Quiet>();
    b.add<SwitchingProbe>(journal, "b");
    c.add<SwitchingProbe>(journal, "c");
    d.add<Probe>(journal, "d");
    e.add<SwitchingProbe>(journal, "e");
    frames(1);  // the quiet one leaves the lists, so a, b and c become neighbours

    journal.clear();
    switching.target = &c;
    frames(1);
    EXPECT_THAT(frameSteps(journal),
                ElementsAre("a.update", "c.disable", "b.update", "d.update", "e.update"));

    journal.clear();
    switching.target = nullptr;
    c.setActive(true);
    frames(1);
    EXPECT_THAT(frameSteps(journal), ElementsAre("c.enable", "a.update", "b.update", "c.update",
                                                 "d.update", "e.update"));
}
