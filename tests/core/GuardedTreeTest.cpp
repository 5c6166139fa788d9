// Structural requests made from inside hooks, while the engine walks its lists: each is deferred
// to a safe point or refused with an error line, and none touches freed memory (the ASan build
// runs these too).

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <tuple>

#include "core/BoxCollider.h"
#include "core/ObjectLookup.h"
#include "core/Rigidbody.h"
#include "tests/core/Probe.h"
#include "tests/doubles/DoublesEngineFixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The hook a request is made from.
enum class Moment {
    Awake,
    Enable,
    Start,
    Update,
    LateUpdate,
    FixedUpdate,
    Contact,
    Sequence,
    Disable,
    Destroy,
    Quit
};

// These names end up in the generated test names, so each must be made of letters, digits or
// underscores.
const char* nameOf(Moment hook) {
    switch (hook) {
        case Moment::Awake:
            return "Awake";
        case Moment::Enable:
            return "Enable";
        case Moment::Start:
            return "Start";
        case Moment::Update:
            return "Update";
        case Moment::LateUpdate:
            return "LateUpdate";
        case Moment::FixedUpdate:
            return "FixedUpdate";
        case Moment::Contact:
            return "Contact";
        case Moment::Sequence:
            return "Sequence";
        case Moment::Disable:
            return "Disable";
        case Moment::Destroy:
            return "Destroy";
        case Moment::Quit:
            return "Quit";
    }
    // Reached only by a value outside the enum. With no default in the switch, compilers can warn
    // when a new hook is left out.
    return "?";
}

// Runs `act` once, from the hook it was told to.
class Requester : public Behaviour {
public:
    Requester(Moment when, std::function<void(Requester&)> act)
        : when_(when), act_(std::move(act)) {}

    void awake() override { at(Moment::Awake); }
    void onEnable() override { at(Moment::Enable); }
    void start() override {
        at(Moment::Start);
        // Only starts the sequence; the request itself is made once the sequence resumes, and not
        // from inside start().
        if (when_ == Moment::Sequence) startSequence(request());
    }
    void update() override { at(Moment::Update); }
    void lateUpdate() override { at(Moment::LateUpdate); }
    void fixedUpdate() override { at(Moment::FixedUpdate); }
    void onCollisionEnter(const Contact& /*contact*/) override { at(Moment::Contact); }
    void onDisable() override { at(Moment::Disable); }
    void onDestroy() override { at(Moment::Destroy); }
    void onApplicationQuit() override { at(Moment::Quit); }

    bool done = false;

private:
    ::Sequence request() {
        // Waiting first moves the rest of the body out of start() and into the engine's own
        // resuming of sequences.
        co_await nextFrame();
        at(Moment::Sequence);
    }
    void at(Moment hook) {
        if (hook != when_ || done) return;
        // Set before the action runs, so a hook that the action sets off cannot repeat it. Update
        // comes each frame, and a second DestroyObject would look up a victim that is gone and
        // dereference null.
        done = true;
        act_(*this);
    }

    Moment when_;
    std::function<void(Requester&)> act_;
};

// Gives null when nothing lies at the path; the checks below rely on that to show an object has
// gone.
GameObject* find(const Engine& engine, const std::string& path) {
    return findObject(engine, path).object;
}

// The values index the table in requestCase, so both must keep the same order.
enum class Request { LoadScene, Reparent, RemoveComponent, DestroyObject };

struct RequestCase {
    Request request;
    const char* name;
    std::function<void(Requester&)> act;
    // What the tree looks like once the request has had its safe point.
    std::function<void(Engine&, const Journal&)> check;
};

const RequestCase& requestCase(Request request) {
    // Static, because callers get a reference into the table and use it after the call.
    static const RequestCase cases[] = {
        {Request::LoadScene, "LoadScene", [](Requester& r) { r.engine().loadSceneNow(1); },
         [](Engine& engine, const Journal&) {
             // Scene 1 is the second one added to the build list. The victim must be gone as well,
             // as the old scene's objects do not outlive the load.
             EXPECT_EQ(engine.scenes().activeSceneName(), "Elsewhere");
             EXPECT_NE(find(engine, "elsewhereThing"), nullptr);
             EXPECT_EQ(find(engine, "victim"), nullptr);
         }},
        {Request::Reparent, "Reparent",
         [](Requester& r) { find(r.engine(), "victim")->setParent(find(r.engine(), "holder")); },
         [](Engine& engine, const Journal&) { EXPECT_NE(find(engine, "holder/victim"), nullptr); }},
        {Request::RemoveComponent, "RemoveComponent",
         [](Requester& r) { r.engine().destroy(*find(r.engine(), "victim")->get<Probe>()); },
         [](Engine& engine, const Journal& journal) {
             const GameObject* victim = find(engine, "victim");
             // Ends the check here if the object itself went; only its component should.
             ASSERT_NE(victim, nullptr);
             EXPECT_EQ(victim->get<Probe>(), nullptr);
             // Exactly once: 0 would mean a skipped destroy hook, 2 a component destroyed twice.
             EXPECT_EQ(std::ranges::count(journal, "victim.destroy"), 1);
         }},
        {Request::DestroyObject, "DestroyObject",
         [](Requester& r) { r.engine().destroy(*find(r.engine(), "victim")); },
         [](Engine& engine, const Journal& journal) {
             EXPECT_EQ(find(engine, "victim"), nullptr);
             EXPECT_EQ(std::ranges::count(journal, "victim.destroy"), 1);
         }},
    };
    return cases[static_cast<int>(request)];
}

// GoogleTest finds these by argument-dependent lookup, so they must stay in the same namespace as
// the enums.
void PrintTo(Moment moment, std::ostream* out) { *out << nameOf(moment); }
void PrintTo(Request request, std::ostream* out) { *out << requestCase(request).name; }

using GuardCase = std::tuple<Moment, Request>;

}  // namespace

class GuardedTreeTest : public DoublesEngineFixture,
                        public ::testing::WithParamInterface<GuardCase> {
protected:
    GuardedTreeTest() {
        // Copied out here because the scene function below runs later, when the scene is loaded,
        // and captures both by value.
        const auto [hook, request] = GetParam();
        BuildList scenes;
        scenes.add("Stage", [this, hook, request](Engine& e) {
            GameObject& ground = e.createObject("ground");
            ground.add<BoxCollider>(glm::vec3(20.0f, 1.0f, 20.0f));
            e.createObject("holder");
            // The probe writes its hooks to the journal under this name, which is where
            // "victim.destroy" comes from.
            e.createObject("victim").add<Probe>(journal, "victim");
            // A body the test makes touch the ground, for the contact hook.
            GameObject& requester = e.createObject("requester");
            requester.add<BoxCollider>();
            requester.add<Rigidbody>();
            this->requester = &requester.add<Requester>(hook, requestCase(request).act);
        });
        scenes.add("Elsewhere", [](Engine& e) { e.createObject("elsewhereThing"); });
        useBuildList(std::move(scenes));
    }

    // Brings the requester to its hook.
    void trigger(Moment hook) {
        // Only hooks that need an outside push are handled here. The others come by themselves
        // from loading the scene and running frames.
        switch (hook) {
            case Moment::Disable:
                // A frame first, so the requester is settled in the scene before it is switched
                // off; the two cases below do the same.
                frames(1);
                find(*engine, "requester")->setActive(false);
                break;
            case Moment::Destroy:
                frames(1);
                engine->destroy(*find(*engine, "requester"));
                break;
            case Moment::Quit:
                frames(1);
                engine->quit();
                break;
            case Moment::Contact:
                // Only arranges the contact. The hook is called at the next physics step, during
                // the frames the test runs afterwards.
                physics.touchAtNextStep(*find(*engine, "requester"), *find(*engine, "ground"));
                break;
            default:
                break;
        }
    }

    Journal journal;
    Requester* requester = nullptr;
};

TEST_P(GuardedTreeTest, RequestFromInsideAHookWaitsForASafePoint) {
    const auto [hook, request] = GetParam();
    // Called from outside any hook, the load is done at once: trigger() may look up the scene's
    // objects straight away.
    engine->loadSceneNow(0);
    trigger(hook);
    // A frame for the request's safe point, and one more for a load asked for after the last.
    frames(2);
    requestCase(request).check(*engine, journal);
    // These requests are all allowed ones, so waiting must not log an error; the refused ones are
    // tested further down.
    EXPECT_THAT(logSink.errors(), ::testing::IsEmpty());
}

// 11 hooks times 4 requests make 44 tests. The lists are written out by hand, so a new hook or
// request is not tested until it is added here.
INSTANTIATE_TEST_SUITE_P(
    EveryHookAndRequest, GuardedTreeTest,
    ::testing::Combine(::testing::Values(Moment::Awake, Moment::Enable, Moment::Start,
                                         Moment::Update, Moment::LateUpdate, Moment::FixedUpdate,
                                         Moment::Contact, Moment::Sequence, Moment::Disable,
                                         Moment::Destroy, Moment::Quit),
                       ::testing::Values(Request::LoadScene, Request::Reparent,
                                         Request::RemoveComponent, Request::DestroyObject)),
    [](const ::testing::TestParamInfo<GuardCase>& info) {
        // Gives names such as "Awake_LoadScene", each pair its own.
        return std::string(nameOf(std::get<0>(info.param))) + "_" +
               requestCase(std::get<1>(info.param)).name;
    });

class ReparentGuardTest : public DoublesEngineFixture {
protected:
    // Members are initialised in the order they are declared, so the parent has to stand before
    // the child made under it.
    GameObject& parent = object("parent");
    GameObject& child = engine->createObject("child", &parent);
    GameObject& outsider = object("outsider");
};

TEST_F(ReparentGuardTest, ObjectsGoingAwayAndCyclesAreRefusedWithAnErrorLine) {
    // While the parent goes, its child tries to escape and an outsider tries to move in.
    parent.add<Requester>(Moment::Destroy, [this](Requester&) {
        child.setParent(&outsider);
        outsider.setParent(&parent);
    });
    // The child is never named in this call, but it goes with its parent, which is why its own
    // move is refused as well.
    engine->destroy(parent);
    frames(1);

    // Of the three objects only the outsider is left, so neither refused move changed who was
    // destroyed.
    ASSERT_EQ(engine->objects().size(), 1u);
    EXPECT_EQ(engine->objects()[0]->path(), "outsider");
    EXPECT_THAT(logSink.errors(),
                ElementsAre(HasSubstr("'parent/child' under 'outsider': it is being destroyed"),
                            HasSubstr("'outsider' under 'parent': that is being destroyed")));
}

TEST_F(ReparentGuardTest, ChildrenMadeByADestroyHookGoWithTheirParent) {
    Journal journal;
    parent.add<Requester>(Moment::Destroy, [&](Requester& r) {
        // The new object appears under a parent whose destruction has already begun, and must
        // neither survive it nor be left without a parent.
        r.engine().createObject("late", &parent).add<Probe>(journal, "late");
    });
    engine->destroy(parent);
    frames(1);

    ASSERT_EQ(engine->objects().size(), 1u);
    EXPECT_EQ(engine->objects()[0]->path(), "outsider");
    // Made under an object that is no longer active, it never woke.
    EXPECT_THAT(journal, ::testing::IsEmpty());
}

TEST_F(ReparentGuardTest, AnObjectCannotGoUnderItsOwnChild) {
    // Accepting this would close a loop, and a walk up the parents would never end. Both links
    // must stay as they were, with one error line logged.
    parent.setParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_THAT(logSink.errors(), ElementsAre(HasSubstr("that is inside it")));
}
