/*
 * Runs scene loads, prefab creation and object references through a small game of two scenes. A
 * load or a destruction asked for during play takes effect at the end of the frame, so most tests
 * make the request, run one frame and then look. A manager that registers itself shows what
 * survives a load, and a probe's journal shows when the rest goes.
 */
#include <gmock/gmock.h>

#include "core/Prefab.h"
#include "core/RegisteredInstance.h"
#include "tests/core/Probe.h"
#include "tests/doubles/DoublesEngineFixture.h"

using ::testing::ElementsAre;

namespace {

// A central manager as the game has them: registers, or removes itself as a duplicate.
class Manager : public Behaviour {
public:
    // Shared by all managers and kept from one test to the next, so registration has to replace a
    // reference whose object no longer lives.
    static Ref<Manager> instance;
    void awake() override {
        // Destruction waits for the end of the frame, so a duplicate still runs the rest of this
        // method.
        if (!registerInstance(instance, *this)) engine().destroy(gameObject());
        engine().keepAcrossLoads(gameObject());
    }
};
Ref<Manager> Manager::instance;

// Paths and not bare names, so a child would show with its parent. The order is that of the
// engine's own list.
std::vector<std::string> objectNames(const Engine& engine) {
    std::vector<std::string> names;
    for (const auto& object : engine.objects()) names.push_back(object->path());
    return names;
}

}  // namespace

class SceneTest : public DoublesEngineFixture {
protected:
    // The order of adding fixes the build indices: Menu is 0 and Level is 1.
    SceneTest() {
        BuildList scenes;
        scenes.add("Menu", [](Engine& e) {
            e.createObject("manager").add<Manager>();
            e.createObject("menuThing");
        });
        scenes.add("Level", [](Engine& e) { e.createObject("levelThing"); });
        useBuildList(std::move(scenes));
    }
};

TEST_F(SceneTest, RegisteredInstanceSurvivesReloadsAndDuplicatesAreGoneByTheNextFrame) {
    engine->loadSceneNow(0);
    Manager* survivor = Manager::instance.get();
    ASSERT_NE(survivor, nullptr);

    engine->scenes().loadScene("Level");
    frames(1);
    EXPECT_EQ(engine->scenes().activeSceneName(), "Level");
    // The menu's own object went with its scene, while the manager was kept and stands before the
    // new scene's objects.
    EXPECT_THAT(objectNames(*engine), ElementsAre("manager", "levelThing"));

    // Loading Menu again builds a second manager. Its awake finds the instance taken and destroys
    // its own object, so one manager is left after the frame.
    engine->scenes().loadScene(0);
    frames(1);
    EXPECT_EQ(Manager::instance.get(), survivor);
    EXPECT_THAT(objectNames(*engine), ElementsAre("manager", "menuThing"));
}

TEST_F(SceneTest, AnInstanceWhoseObjectIsGoneIsReplaced) {
    engine->loadSceneNow(0);
    // A copy keeps hold of the first manager's reference when the second load gives the shared one
    // a new target.
    Ref<Manager> first = Manager::instance;
    engine->destroy(first->gameObject());
    frames(1);
    EXPECT_FALSE(first.alive());
    engine->loadSceneNow(0);
    EXPECT_TRUE(Manager::instance.alive());
}

TEST_F(SceneTest, LoadsWaitForTheEndOfTheFrame) {
    engine->loadSceneNow(1);
    Journal journal;
    engine->createObject("probe").add<Probe>(journal);
    engine->scenes().loadScene("Menu");
    EXPECT_EQ(engine->scenes().activeSceneIndex(), 1);
    frames(1);
    EXPECT_EQ(engine->scenes().activeSceneIndex(), 0);
    // The old scene plays its whole frame before it is torn down. There is no fixedUpdate because
    // a default frame of about 16.7 ms is shorter than the 20 ms physics step.
    EXPECT_THAT(journal,
                ElementsAre("probe.awake", "probe.enable", "probe.start", "probe.sequence",
                            "probe.update", "probe.lateUpdate", "probe.disable", "probe.destroy"));
}

TEST_F(SceneTest, UnknownScenesAreLoggedAndIgnored) {
    engine->loadSceneNow(1);
    // Both requests are refused with their own message, and neither disturbs the running scene.
    engine->scenes().loadScene("Nowhere");
    engine->scenes().loadScene(9);
    frames(1);
    EXPECT_EQ(engine->scenes().activeSceneName(), "Level");
    EXPECT_THAT(logSink.errors(),
                ElementsAre("no scene named \"Nowhere\"; staying in this scene",
                            "no scene with build index 9; staying in this scene"));
}

TEST_F(SceneTest, BuildListResolvesNamesAndIndices) {
    const BuildList& list = engine->scenes().buildList();
    EXPECT_EQ(list.resolve("Level"), 1);
    EXPECT_EQ(list.resolve("0"), 0);
    // With two scenes, 2 is the first index out of range. Text counts as an index only if all of
    // it is a number, so "1x" is refused.
    EXPECT_EQ(list.resolve("2"), std::nullopt);
    EXPECT_EQ(list.resolve("-1"), std::nullopt);
    EXPECT_EQ(list.resolve("1x"), std::nullopt);
}

TEST_F(SceneTest, PrefabsBuildFreshTreesAtTheirPose) {
    Journal journal;
    const Prefab bullet("Bullet", [&journal](GameObject& root) {
        // The builder runs once per instance and the journal keeps earlier entries, so the size is
        // compared with the one at its start and not with zero.
        const std::size_t before = journal.size();
        root.add<Probe>(journal, "bullet");
        root.engine().createObject("trail", &root).transform().setLocalPosition({0, 0, -1});
        EXPECT_EQ(journal.size(), before) << "creation waits until the tree is built";
    });
    GameObject& first = engine->instantiate(bullet, {5, 1, 0}, Transform::fromEuler({0, 90, 0}));
    // glm takes w first, so this quaternion is no rotation.
    GameObject& second = engine->instantiate(bullet, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(first.name(), "Bullet");
    EXPECT_NE(&first, &second);
    EXPECT_THAT(journal,
                ElementsAre("bullet.awake", "bullet.enable", "bullet.awake", "bullet.enable"));
    // The child sits one unit behind the root, and the root faces +x.
    const glm::vec3 trail = first.child("trail")->transform().position();
    // Turned by 90 degrees about y, the offset (0, 0, -1) becomes (-1, 0, 0). Added to the root at
    // (5, 1, 0), it gives (4, 1, 0).
    EXPECT_NEAR(trail.x, 4.0f, 1e-5f);
    EXPECT_NEAR(trail.y, 1.0f, 1e-5f);
    EXPECT_NEAR(trail.z, 0.0f, 1e-5f);
}

TEST_F(SceneTest, RefsExpireAtDestructionNotBefore) {
    GameObject& target = object("target");
    Ref<GameObject> handle(target);
    engine->destroy(target);
    EXPECT_TRUE(handle.alive()) << "destruction happens at the end of the frame";
    frames(1);
    EXPECT_FALSE(handle.alive());
    EXPECT_EQ(handle.get(), nullptr);
    // A reference that was never given a target counts as not alive.
    EXPECT_FALSE(Ref<GameObject>().alive());
}
