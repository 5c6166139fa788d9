#pragma once

// The engine: owns every object, runs the frame, keeps time, sequences and scenes.
//
// Structural changes never happen while a list is being walked: behaviours added during a frame
// start at the next start-up phase; destruction, component removal and scene loads asked for
// from inside a hook wait for the end of the frame; re-parenting an object that is being
// destroyed, or under one, is refused with an error line.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/BuildList.h"
#include "core/DrawList.h"
#include "core/DrawListExtraction.h"
#include "core/FrameInput.h"
#include "core/GraphicsQuality.h"
#include "core/HookList.h"
#include "core/InputSource.h"
#include "core/InstanceRegistry.h"
#include "core/ObjectRoster.h"
#include "core/SceneManager.h"
#include "core/SequenceScheduler.h"
#include "core/Services.h"
#include "core/Time.h"

class Behaviour;
class Component;
class Contact;
class FrameInputSource;
class FramePlatform;
class GameObject;
class Prefab;

class Engine {
public:
    // Length of one physics step in scaled game time.
    static constexpr std::int64_t kPhysicsStepNanos = 20'000'000;
    static constexpr std::int64_t kLongestPhysicsBacklogNanos = 250'000'000;
    static constexpr float kPhysicsStepSeconds =
        static_cast<float>(kPhysicsStepNanos) / static_cast<float>(Time::kNanosPerSecond);

    Engine(Services services, BuildList buildList);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // While a scope is open, new behaviours wait for their creation step until it closes, so a
    // builder can set their fields first. Scene loads and prefabs open one.
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine);
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        ~BuildScope();

    private:
        Engine& engine_;
    };

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    GameObject& instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                            GameObject* parent = nullptr);
    // Destroys the object and its children at the end of the frame.
    void destroy(GameObject& object);
    // Removes the component from its object at the end of the frame; a behaviour is switched off
    // at once and gets its destroy step then.
    void destroy(Component& component);
    // Keeps the object's root (and so the object) alive across scene loads.
    void keepAcrossLoads(GameObject& object);

    // One frame of the game, for the window, the headless runner, the tests and the benchmarks
    // alike: the platform's phases around the engine's, driven by the one input `source` makes
    // for it (its length, its controls, its actions).
    void runFrame(FramePlatform& platform, FrameInputSource& source);
    // Carries out one action of a frame's input; what was wrong when it could not. The frame
    // applies its input's actions first of all, so a script that applies one between frames
    // does what the same action at the start of the next frame would.
    [[nodiscard]] std::optional<std::string> apply(const FrameAction& action,
                                                   FramePlatform& platform);
    // Replaces the scene at once (at launch, before the first frame). Asked for from inside a
    // hook, it loads at the end of the frame instead, as SceneManager::loadScene does.
    void loadSceneNow(int index);
    // The app-quit step of every active behaviour.
    void quit();

    // The controls of the current frame.
    [[nodiscard]] const InputSource& input() const { return input_; }
    [[nodiscard]] Time& time() { return time_; }
    [[nodiscard]] const Time& time() const { return time_; }
    [[nodiscard]] GraphicsQuality& quality() { return quality_; }
    [[nodiscard]] const GraphicsQuality& quality() const { return quality_; }
    [[nodiscard]] SceneManager& scenes() { return scenes_; }
    [[nodiscard]] const SceneManager& scenes() const { return scenes_; }
    [[nodiscard]] SequenceScheduler& sequences() { return sequences_; }
    [[nodiscard]] const Services& services() const { return services_; }
    // The game's class-wide references, this engine's own. Reachable from a const engine too: a
    // handle gives its object whatever the engine's constness, so nothing is hidden by asking.
    [[nodiscard]] InstanceRegistry& registry() const { return registry_; }
    // How far scaled time has gone from the last physics step towards the next, 0 to 1: the
    // picture shows bodies that far between their last two steps.
    [[nodiscard]] float physicsStepFraction() const {
        return static_cast<float>(physicsBacklogNanos_) / static_cast<float>(kPhysicsStepNanos);
    }
    // What this frame shows, taken after its after-update step.
    [[nodiscard]] const DrawList& drawList() const { return drawList_; }
    // Takes the picture again from the scene as it stands, the figures' poses as they are.
    void refreshDrawList() { extractDrawList(*this, drawList_, 0.0f); }
    // Every live object, in creation order.
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& objects() const {
        return objects_;
    }
    // Every object holding something to draw, active or not, in creation order.
    [[nodiscard]] const std::vector<GameObject*>& drawnObjects() const {
        return drawnObjects_.objects();
    }

private:
    friend class Behaviour;
    friend class GameObject;

    // Open while engine code that calls hooks is on the stack: the tree is being walked.
    class HookScope {
    public:
        explicit HookScope(Engine& engine) : engine_(engine) { ++engine_.hookDepth_; }
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;
        ~HookScope() { --engine_.hookDepth_; }

    private:
        Engine& engine_;
    };

    void adopt(Behaviour& behaviour, const BehaviourKind& kind);
    void startSequence(Sequence sequence, Behaviour& owner);
    // False, with an error line, when the move would leave a pointer to an object going away.
    [[nodiscard]] bool mayReparent(const GameObject& object, const GameObject* parent);
    void refreshActivation(GameObject& object);
    void awaken(Behaviour& behaviour);
    void enable(Behaviour& behaviour);
    void disable(Behaviour& behaviour);
    void closeBuildScope();

    void runPhysicsSteps();
    void runPhysicsStep();
    // Each active body notes where the step left it, for the picture to glide between steps.
    void recordBodySteps();
    // Keeps the rosters true after the object gained or lost a component.
    void reviewRosters(GameObject& object);
    [[nodiscard]] static bool isBody(const Component& component);
    template <class Event>
    void notifyContact(GameObject& object, void (Behaviour::*hook)(Event&), Event& event);
    void runStartups();
    static void runHook(HookList& list);
    void declineHook(const Behaviour& behaviour, Behaviour::Hook hook);
    void setHooksEnabled(const Behaviour& behaviour);
    void finishFrame();
    void replaceScene(int index);
    void destroyPending();
    void removeDoomedComponents();
    void forgetDestroyedBehaviours();

    Services services_;
    mutable InstanceRegistry registry_;
    InputSource input_;
    Time time_;
    GraphicsQuality quality_;
    SceneManager scenes_;
    SequenceScheduler sequences_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::uint64_t objectsMade_ = 0;
    ObjectRoster drawnObjects_{&isDrawn};
    ObjectRoster bodyObjects_{&isBody};
    DrawList drawList_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<Behaviour*> awakeQueue_;
    std::vector<Behaviour*> pendingStart_;
    HookList updateList_{&BehaviourKind::update};
    HookList lateUpdateList_{&BehaviourKind::lateUpdate};
    HookList fixedUpdateList_{&BehaviourKind::fixedUpdate};
    std::uint64_t behavioursStarted_ = 0;
    std::int64_t physicsBacklogNanos_ = 0;
    int buildDepth_ = 0;
    int hookDepth_ = 0;
};
