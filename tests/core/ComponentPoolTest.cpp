// Each kind of component in a pool of its own: behaviours of one kind, made among others, lie
// one after another, and a destroyed one's place goes to the next of its kind.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/Behaviour.h"
#include "tests/doubles/DoublesEngineFixture.h"

namespace {

struct Walker : Behaviour {
    void update() override { ++steps; }
    std::int64_t steps = 0;
};

// As large as a walker: a pool shared by all kinds would put the two in turn.
struct Talker : Behaviour {
    void update() override {}
    std::int64_t words = 0;
};

std::uintptr_t addressOf(const void* object) { return reinterpret_cast<std::uintptr_t>(object); }

}  // namespace

class ComponentPoolTest : public DoublesEngineFixture {};

TEST_F(ComponentPoolTest, OneKindLiesTogetherWhateverIsMadeBetween) {
    std::vector<Walker*> walkers;
    for (int i = 0; i < 20; ++i) {
        GameObject& made = object("walker");
        walkers.push_back(&made.add<Walker>());
        made.add<Talker>();
    }
    std::size_t adjacent = 0;
    for (std::size_t i = 1; i < walkers.size(); ++i)
        adjacent += addressOf(walkers[i]) - addressOf(walkers[i - 1]) == 64;
    EXPECT_GE(adjacent, walkers.size() - 2) << "one line apart, but where a block ends";

    const std::uintptr_t freed = addressOf(walkers[3]);
    engine->destroy(walkers[3]->gameObject());
    frames(1);
    EXPECT_EQ(addressOf(&object("next").add<Walker>()), freed) << "the lowest free place first";
    frames(1);
    EXPECT_EQ(walkers[0]->steps, 2);
}
