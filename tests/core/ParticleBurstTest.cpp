// A burst of particles as the picture takes it: thrown out, falling, resting on the ground,
// shrinking, and gone with its object at the end of its life.

#include <algorithm>

#include "core/DrawList.h"
#include "core/ObjectLookup.h"
#include "core/ParticleBurst.h"
#include "tests/doubles/DoublesEngineFixture.h"

class ParticleBurstTest : public DoublesEngineFixture {
protected:
    const std::vector<DrawParticle>& particles() const { return engine->drawList().particles; }
    float highest() const {
        float top = -1e9f;
        for (const DrawParticle& p : particles()) top = std::max(top, p.position.y);
        return top;
    }
};

TEST_F(ParticleBurstTest, DropletsFlyOutFallShrinkAndGoWithTheirObject) {
    GameObject& drops = object("drops");
    drops.transform().setPosition({0.0f, 1.0f, 0.0f});
    ParticleBurst& burst = drops.add<ParticleBurst>();
    burst.count = 8;
    burst.life = 1.0f;
    frames(3);
    ASSERT_EQ(particles().size(), 8u);
    const float early = highest();
    const float earlySize = particles().front().size;
    EXPECT_GT(early, 1.0f) << "thrown upwards first";

    frames(45);
    ASSERT_EQ(particles().size(), 8u);
    EXPECT_LT(highest(), early) << "then falling";
    EXPECT_LT(particles().front().size, earlySize) << "and shrinking";
    for (const DrawParticle& p : particles()) EXPECT_GT(p.position.y, 0.0f) << "on the ground";

    frames(20);
    EXPECT_TRUE(particles().empty());
    EXPECT_EQ(findObject(*engine, "drops").object, nullptr) << "the burst's object is gone";
}
