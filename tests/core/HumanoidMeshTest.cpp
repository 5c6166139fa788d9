#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "core/HumanoidMesh.h"

namespace {

CharacterShape shapeNumber(int n) {
    CharacterShape shape;
    shape.build.height = 1.6f + 0.01f * static_cast<float>(n);
    return shape;
}

// A level loaded again destroys its figures before it makes the new ones: the meshes of the
// last figures made, held by nobody, are still there for it.
TEST(HumanoidMeshTest, TheLastMeshesAskedForAreGivenAgainWhenNothingHoldsThem) {
    std::vector<std::weak_ptr<const SkinnedMesh>> level;
    for (int n = 0; n < 16; ++n) level.push_back(humanoidMesh(shapeNumber(n)));
    for (int n = 0; n < 16; ++n) {
        EXPECT_FALSE(level[n].expired()) << "figure " << n;
        EXPECT_EQ(humanoidMesh(shapeNumber(n)), level[n].lock());
    }
}

}  // namespace
