/*
 * Checks which Animator state Guards plays when its figure is activated, by switching figures with
 * one, two and three states off and on. The state is read straight after each activation.
 */
#include <gtest/gtest.h>

#include <set>

#include "combat/Guards.h"
#include "core/Animator.h"
#include "tests/doubles/DoublesEngineFixture.h"

class GuardsTest : public DoublesEngineFixture {
protected:
    GameObject& guard(std::vector<std::string> states) {
        Engine::BuildScope scope(*engine);
        GameObject& figure = object("guard");
        figure.add<Animator>(states);
        // The Animator has to take its copy of the states first, because the move here leaves the
        // parameter without them.
        figure.add<Guards>().animations = std::move(states);
        return figure;
    }
};

TEST_F(GuardsTest, EveryActivationPlaysAStateButNeverTheLastOfSeveral) {
    GameObject& two = guard({"Idle", "Salute"});
    GameObject& one = guard({"Salute"});
    GameObject& three = guard({"Idle", "LookAround", "Salute"});
    std::set<std::string> playedByThree;
    // Thirty rounds give both permitted states of the third figure ample chance to turn up, as the
    // final set needs each of them.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(two.get<Animator>()->currentState(), "Idle");
        EXPECT_EQ(one.get<Animator>()->currentState(), "Salute");
        playedByThree.insert(three.get<Animator>()->currentState());
        for (GameObject* g : {&two, &one, &three}) {
            g->setActive(false);
            g->setActive(true);
        }
    }
    EXPECT_EQ(playedByThree, (std::set<std::string>{"Idle", "LookAround"}));
}
