// A component removed while its object lives on, on the real physics world: the body it made
// goes with it.

#include <gmock/gmock.h>

#include "core/BoxCollider.h"
#include "core/Rigidbody.h"
#include "tests/core/Probe.h"
#include "tests/headless/EngineFixture.h"

using ::testing::ElementsAre;

using ComponentRemovalTest = EngineFixture;

TEST_F(ComponentRemovalTest, RemovedComponentIsOffAtOnceAndGoneAtTheEndOfTheFrame) {
    Journal journal;
    GameObject& crate = object("crate");
    crate.transform().setPosition({0.0f, 5.0f, 0.0f});
    crate.add<BoxCollider>();
    auto& body = crate.add<Rigidbody>();
    auto& probe = crate.add<Probe>(journal, "probe");
    frames(1);
    journal.clear();

    engine->destroy(probe);
    engine->destroy(body);
    EXPECT_THAT(journal, ElementsAre("probe.disable"));
    ASSERT_NE(crate.get<Probe>(), nullptr);
    frames(1);
    EXPECT_THAT(journal, ElementsAre("probe.disable", "probe.destroy"));
    EXPECT_EQ(crate.get<Probe>(), nullptr);
    EXPECT_EQ(crate.get<Rigidbody>(), nullptr);

    // Without its rigid body the crate is a static box: it stays where it is.
    const float height = crate.transform().position().y;
    frames(30);
    EXPECT_FLOAT_EQ(crate.transform().position().y, height);
}
