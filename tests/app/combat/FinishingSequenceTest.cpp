// The player character reaching the target: the salute, the slow motion, the push or the carry,
// the release, the freeze and the dances, and the outcome asked for only once.

#include "combat/ContactDamage.h"
#include "combat/RunnerController.h"
#include "core/Time.h"
#include "tests/shipped/CombatLevelFixture.h"

// Adds nothing to the level fixture, but serves as the common base of the parameterised suites
// further down.
class FinishingSequenceTest : public CombatLevelFixture {};

TEST_F(FinishingSequenceTest, TheTargetSalutesTheGameSlowsAndTheLevelCompletesInTwoScaledSeconds) {
    EXPECT_THAT(handler().ind, testing::AllOf(testing::Ge(0), testing::Le(4)));
    EXPECT_TRUE(logSink.contains(std::to_string(handler().ind)));
    // Overrides the drawn index, after its range and log line are checked, so that the dance is
    // known: index 3 plays "dance4".
    handler().ind = 3;
    GameObject& president = target();
    // Kept for comparison, because the release later leaves the target with no parent at all, even
    // when it was never carried.
    GameObject* level = president.parent();
    touch(handler(), president);

    EXPECT_EQ(playing(president), "Salute") << "only a shot target falls";
    EXPECT_FALSE(model().laser->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 0.4f);
    EXPECT_TRUE(controller().performed);
    EXPECT_EQ(president.parent(), level) << "not carried: the player was not dashing";
    EXPECT_FALSE(president.get<Rigidbody>()->isKinematic());

    // One scaled second is 2.5 real seconds at 0.4.
    runSeconds(2.3);
    EXPECT_FALSE(handler().win);
    runSeconds(0.3);
    EXPECT_TRUE(handler().win);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(president.parent(), nullptr);
    EXPECT_NEAR(president.transform().eulerAngles().y, 90.0f, 0.01f);
    // Beside the target's own contact damage, one with the component's defaults.
    std::vector<const ContactDamage*> damage;
    // The target now has two components of this type, so all of them are walked; the added one is
    // expected last.
    for (const auto& component : president.components()) {
        if (const auto* found = dynamic_cast<const ContactDamage*>(component.get()))
            damage.push_back(found);
    }
    ASSERT_EQ(damage.size(), 2u);
    EXPECT_TRUE(damage.back()->tags.empty());
    EXPECT_FALSE(damage.back()->useCollisions);

    EXPECT_TRUE(shown("buttons"));
    // Time runs at full speed again, so this second is a whole scaled one and reaches the freeze,
    // the dance and the screen.
    runSeconds(1.0);
    EXPECT_TRUE(president.get<Rigidbody>()->isKinematic());
    EXPECT_FALSE(shown("buttons"));
    EXPECT_EQ(playing(player()), "dance4");
    EXPECT_TRUE(logSink.contains("coming here animation"));
    EXPECT_TRUE(shown("completeScreen"));

    // The dance step starts danceStart: two seconds later one of the list's first four.
    runSeconds(2.1);
    EXPECT_THAT(playing(player()), testing::AnyOf("dance", "dance1", "dance2", "dance4"));
}

TEST_F(FinishingSequenceTest, ADashingPlayerCarriesTheTargetUntilTheRelease) {
    RunnerController::instance(*engine)->moveforwd = true;
    GameObject& president = target();
    const glm::vec3 offset = president.transform().position() - player().transform().position();
    touch(handler(), president);
    EXPECT_EQ(president.parent(), &player());
    EXPECT_TRUE(president.get<Rigidbody>()->isKinematic());
    // Whether to carry is settled at the touch; ending the dash afterwards must not drop the
    // target.
    RunnerController::instance(*engine)->moveforwd = false;

    player().transform().setPosition({3.0f, 0.0f, 3.0f});
    frames(1);
    EXPECT_LT(glm::distance(president.transform().position(), glm::vec3(3, 0, 3) + offset), 0.1f)
        << "it moves with the player";
    runSeconds(2.6);
    EXPECT_EQ(president.parent(), nullptr);
    // Free to move between the release and the freeze, which comes about a second later.
    EXPECT_FALSE(president.get<Rigidbody>()->isKinematic());
}

struct EarlierOutcome {
    const char* name;
    bool hitter;
    bool failedBefore;
    bool completes;
    // Only a target a bullet hit falls.
    const char* targetPlays;
};

// In the targetShot row only the flag is set and no bullet asks for the failure, so neither screen
// is expected.
const EarlierOutcome kEarlierOutcomes[] = {
    {"none", false, false, true, "Salute"},
    {"targetShot", true, false, false, "death"},
    {"levelAlreadyFailed", false, true, false, "Salute"},
};

class FinishingOutcomeTest : public FinishingSequenceTest,
                             public testing::WithParamInterface<EarlierOutcome> {};

TEST_P(FinishingOutcomeTest, CompletesOnlyWhenNeitherHitterNorPerformed) {
    handler().hitter = GetParam().hitter;
    // Passing false asks for the failure, which takes the level's one outcome before the target is
    // reached.
    if (GetParam().failedBefore) controller().levelFail_CompleteStatusEvent(false);
    touch(handler(), target());
    EXPECT_TRUE(handler().once) << "the sequence runs in every case";
    // Checked before time runs on, while the target still plays what the touch started.
    EXPECT_EQ(playing(target()), GetParam().targetPlays);
    runSeconds(6.0);
    EXPECT_EQ(shown("completeScreen"), GetParam().completes);
    EXPECT_EQ(shown("failedScreen"), GetParam().failedBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinishingOutcomeTest, testing::ValuesIn(kEarlierOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinishingSequenceTest, ATargetWithoutBodyOrAnimatorIsNamedAndTheRestRuns) {
    // Only the tag makes this object count as the target; it has neither a rigid body nor an
    // animator, and each lack is reported once.
    GameObject& bare = object("President");
    bare.setTag("president");
    touch(handler(), bare);
    EXPECT_THAT(
        logSink.errors(),
        testing::ElementsAre("target 'President' has no rigid body; it is not pushed or frozen",
                             "figure 'President' has no animator; it cannot play \"Salute\""));
    EXPECT_FLOAT_EQ(timeScale(), 0.4f);
    // 2.5 real seconds for the slowed first second, then one at full speed and 0.1 to spare.
    runSeconds(2.5 + 1.1);
    EXPECT_NE(bare.get<ContactDamage>(), nullptr);
    EXPECT_TRUE(shown("completeScreen"));
}

TEST_F(FinishingSequenceTest, ASecondTouchRunsNothingAgainButTheGroundStillCounts) {
    EXPECT_TRUE(handler().onEarth) << "the player character stands on the level's ground";
    handler().onEarth = false;
    touch(handler(), target());
    // Lets the first sequence restore full speed, so that a second run would show as 0.4 again.
    runSeconds(2.6);
    ASSERT_FLOAT_EQ(timeScale(), 1.0f);
    touch(handler(), target());
    touch(handler(), *find("ground"));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(handler().onEarth);
}

class DanceTableTest : public FinishingSequenceTest, public testing::WithParamInterface<int> {};

TEST_P(DanceTableTest, TheDrawnIndexPicksItsDance) {
    // The names skip a number: index 3 is "dance4" and index 4 is "dance5".
    const char* const dances[] = {"dance", "dance1", "dance2", "dance4", "dance5"};
    handler().ind = GetParam();
    touch(handler(), target());
    runSeconds(2.5 + 1.1);
    EXPECT_EQ(playing(player()), dances[GetParam()]);
}

// Range leaves out its end, giving the indices 0 to 4, one for each dance in the table.
INSTANTIATE_TEST_SUITE_P(Indices, DanceTableTest, testing::Range(0, 5));

struct DanceList {
    const char* name;
    std::vector<std::string> animations;
    std::vector<std::string> mayPlay;
};

// A list of four may play its first two entries. Lists of one or two still play their first, and
// an empty list leaves the current animation running.
const DanceList kDanceLists[] = {
    {"empty", {}, {"Idle"}},
    {"one", {"dance2"}, {"dance2"}},
    {"two", {"dance2", "dance5"}, {"dance2"}},
    {"four", {"dance", "dance1", "dance4", "dance5"}, {"dance", "dance1"}},
};

class DanceListTest : public FinishingSequenceTest,
                      public testing::WithParamInterface<DanceList> {};

TEST_P(DanceListTest, DanceStartNeverPlaysTheLastTwoEntries) {
    // A known starting animation, which the empty list must leave untouched.
    player().get<Animator>()->play("Idle");
    handler().animations = GetParam().animations;
    // The pick is random, so it is repeated to give a forbidden entry several chances to turn up.
    // Each round lasts just over the two-second delay, so one dance has started before the next is
    // asked for.
    for (int draw = 0; draw < 8; ++draw) {
        handler().dancework();
        runSeconds(2.05);
        EXPECT_THAT(GetParam().mayPlay, testing::Contains(playing(player())));
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, DanceListTest, testing::ValuesIn(kDanceLists),
                         [](const auto& info) { return std::string(info.param.name); });
