#include "core/Engine.h"

#include <algorithm>
#include <unordered_set>

#include "core/Behaviour.h"
#include "core/Contact.h"
#include "core/FrameInputSource.h"
#include "core/FramePlatform.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/ObjectLookup.h"
#include "core/PhysicsComponent.h"
#include "core/PhysicsWorld.h"
#include "core/Prefab.h"
#include "core/Rigidbody.h"
#include "core/ui/Button.h"

Engine::Engine(Services services, BuildList buildList)
    : services_(services), scenes_(std::move(buildList), services.log) {}

// Objects go without their hooks: the app has quit or the test is over. The physics world
// outlives us and must not keep bodies of objects that are gone.
Engine::~Engine() { services_.physics.detachAll(); }

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) { ++engine_.buildDepth_; }

Engine::BuildScope::~BuildScope() { engine_.closeBuildScope(); }

void Engine::runHook(HookList& list) {
    // The list does not grow during the walk: new behaviours join at the start-up phase.
    list.callAll();
    list.dropDeclined();
}

void Engine::declineHook(const Behaviour& behaviour, Behaviour::Hook hook) {
    switch (hook) {
        case Behaviour::Update:
            updateList_.decline(behaviour);
            break;
        case Behaviour::LateUpdate:
            lateUpdateList_.decline(behaviour);
            break;
        case Behaviour::FixedUpdate:
            fixedUpdateList_.decline(behaviour);
            break;
    }
}

void Engine::setHooksEnabled(const Behaviour& behaviour) {
    updateList_.setEnabled(behaviour, behaviour.enabled_);
    lateUpdateList_.setEnabled(behaviour, behaviour.enabled_);
    fixedUpdateList_.setEnabled(behaviour, behaviour.enabled_);
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), objectsMade_++));
    GameObject& object = *objects_.back();
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
        object.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return object;
}

GameObject& Engine::instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                                GameObject* parent) {
    BuildScope scope(*this);
    GameObject& root = createObject(prefab.name(), parent);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    prefab.build(root);
    return root;
}

void Engine::destroy(GameObject& object) {
    if (object.doomed_) return;
    object.doomed_ = true;
    destroyQueue_.push_back(&object);
}

void Engine::destroy(Component& component) {
    if (component.removed_) return;
    component.removed_ = true;
    componentDestroyQueue_.push_back(&component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) disable(*behaviour);
}

bool Engine::mayReparent(const GameObject& object, const GameObject* parent) {
    const auto refuse = [&](const std::string& why) {
        services_.log.error("cannot move '" + object.path() + "' under '" +
                            (parent ? parent->path() : std::string("the scene root")) +
                            "': " + why + "; it stays where it is");
        return false;
    };
    if (object.doomed_) return refuse("it is being destroyed");
    for (const GameObject* above = parent; above; above = above->parent_) {
        if (above == &object) return refuse("that is inside it");
        if (above->doomed_) return refuse("that is being destroyed");
    }
    return true;
}

void Engine::keepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    root->survivesLoads_ = true;
}

void Engine::runFrame(FramePlatform& platform, FrameInputSource& source) {
    const HookScope walking(*this);
    const FrameInput frameInput = source.nextInput(*this);
    // Before anything of the frame runs, so a replay sees the scene as its recording did.
    input_.take(frameInput);
    for (const FrameAction& action : frameInput.actions) {
        if (auto problem = apply(action, platform)) services_.log.error(*problem);
    }
    platform.deliverAnswers(frameInput.frameNanos);
    time_.advance(frameInput.frameNanos);
    sequences_.beginFrame(time_.scaledNanos());
    // Behaviours created since the last frame start before the physics steps, so no body
    // reports a contact to a behaviour that has not started.
    runStartups();
    runPhysicsSteps();
    runHook(updateList_);
    sequences_.resumeDue();
    runHook(lateUpdateList_);
    // The picture is taken before the end-of-frame destruction, as the frame's hooks left the
    // scene, and headless too: the figures' poses are the same whether or not it is drawn.
    extractDrawList(*this, drawList_, time_.deltaTime());
    platform.render();
    finishFrame();
    platform.endFrame();
}

std::optional<std::string> Engine::apply(const FrameAction& action, FramePlatform& platform) {
    const HookScope walking(*this);
    if (action.kind == FrameAction::Kind::LoadScene) {
        const auto scene = scenes_.buildList().resolve(action.target);
        if (!scene) return "no scene '" + action.target + "'";
        scenes_.loadScene(*scene);
        return std::nullopt;
    }
    if (action.kind != FrameAction::Kind::PressButton) return platform.apply(action);
    const std::string& name = action.target;
    const LookupResult found = findObject(*this, name);
    if (!found.ambiguity.empty()) return found.ambiguity;
    if (!found.object) return "no object named '" + name + "'";
    const auto* button = found.object->get<Button>();
    if (!button) return "'" + name + "' is not a button";
    if (!found.object->activeInHierarchy()) return "button '" + name + "' is inactive";
    button->press();
    return std::nullopt;
}

void Engine::runPhysicsSteps() {
    // Steps follow scaled time, so slow motion and pause slow the physics too. A long frame steps
    // at most a quarter second, as the desktop clock caps a stalled frame, rather than running
    // thousands of steps in one frame.
    physicsBacklogNanos_ =
        std::min(physicsBacklogNanos_ + time_.scaledDeltaNanos(), kLongestPhysicsBacklogNanos);
    while (physicsBacklogNanos_ >= kPhysicsStepNanos) {
        physicsBacklogNanos_ -= kPhysicsStepNanos;
        runPhysicsStep();
    }
}

void Engine::runPhysicsStep() {
    runHook(fixedUpdateList_);
    // The world takes up what the hooks did to transforms, moves the bodies, writes poses back.
    PhysicsWorld& world = services_.physics;
    world.step(kPhysicsStepSeconds);
    recordBodySteps();
    // Handlers may switch objects off or spawn bodies: both lists are copies taken before any
    // handler runs, and each side is asked again whether it is still active. So a pair parted in
    // this step is reported even when a handler switched one side off first, as a begun pair is.
    const std::vector<ContactBegin> begun = world.takeBegunContacts();
    const std::vector<ContactEnd> ended = world.takeEndedContacts();
    for (const ContactBegin& pair : begun) {
        const auto hook = pair.trigger ? &Behaviour::onTriggerEnter : &Behaviour::onCollisionEnter;
        const Contact toFirst(*pair.second, pair.points);
        const Contact toSecond(*pair.first, pair.points);
        notifyContact(*pair.first, hook, toFirst);
        notifyContact(*pair.second, hook, toSecond);
    }
    for (const ContactEnd& pair : ended) {
        const auto hook = pair.trigger ? &Behaviour::onTriggerExit : &Behaviour::onCollisionExit;
        notifyContact(*pair.first, hook, *pair.second);
        notifyContact(*pair.second, hook, *pair.first);
    }
}

void Engine::recordBodySteps() {
    for (const GameObject* object : bodyObjects_.objects()) {
        if (object->activeInHierarchy()) object->get<Rigidbody>()->recordStep();
    }
}

void Engine::reviewRosters(GameObject& object) {
    drawnObjects_.review(object);
    bodyObjects_.review(object);
}

bool Engine::isBody(const Component& component) {
    return componentCast<const Rigidbody>(&component) != nullptr;
}

template <class Event>
void Engine::notifyContact(GameObject& object, void (Behaviour::*hook)(Event&), Event& event) {
    // Handlers may add components, so walk by index.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get());
        if (behaviour && behaviour->enabled_) (behaviour->*hook)(event);
    }
}

void Engine::runStartups() {
    std::vector<Behaviour*> waiting = std::exchange(pendingStart_, {});
    for (Behaviour* behaviour : waiting) {
        // An inactive behaviour starts once its object is active again.
        if (!behaviour->gameObject().activeInHierarchy()) {
            pendingStart_.push_back(behaviour);
            continue;
        }
        behaviour->started_ = true;
        behaviour->startNumber_ = ++behavioursStarted_;
        behaviour->start();
        updateList_.add(*behaviour);
        lateUpdateList_.add(*behaviour);
        fixedUpdateList_.add(*behaviour);
    }
}

void Engine::adopt(Behaviour& behaviour, const BehaviourKind& kind) {
    behaviour.kind_ = &kind;
    if (buildDepth_ > 0) {
        awakeQueue_.push_back(&behaviour);
    } else if (behaviour.gameObject().activeInHierarchy()) {
        awaken(behaviour);
    }
}

void Engine::closeBuildScope() {
    if (--buildDepth_ > 0) return;
    // Creation steps run in the order the behaviours were added.
    for (Behaviour* behaviour : std::exchange(awakeQueue_, {})) {
        if (!behaviour->awoken_ && !behaviour->destroyed_ &&
            behaviour->gameObject().activeInHierarchy()) {
            awaken(*behaviour);
        }
    }
}

void Engine::startSequence(Sequence sequence, Behaviour& owner) {
    const HookScope walking(*this);
    sequences_.start(std::move(sequence), owner);
}

void Engine::awaken(Behaviour& behaviour) {
    const HookScope walking(*this);
    behaviour.awoken_ = true;
    behaviour.awake();
    pendingStart_.push_back(&behaviour);
    if (behaviour.gameObject().activeInHierarchy()) enable(behaviour);
}

void Engine::enable(Behaviour& behaviour) {
    if (behaviour.enabled_ || behaviour.destroyed_ || behaviour.removed_) return;
    const HookScope walking(*this);
    behaviour.enabled_ = true;
    setHooksEnabled(behaviour);
    behaviour.onEnable();
}

void Engine::disable(Behaviour& behaviour) {
    if (!behaviour.enabled_) return;
    const HookScope walking(*this);
    behaviour.enabled_ = false;
    setHooksEnabled(behaviour);
    sequences_.stopOwnedBy(behaviour);
    behaviour.onDisable();
}

void Engine::refreshActivation(GameObject& object) {
    const bool active =
        object.activeSelf_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    const HookScope walking(*this);
    // Hooks may add components or children, so walk by index.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get());
        if (!behaviour) continue;
        if (!active) {
            disable(*behaviour);
        } else if (behaviour->awoken_) {
            enable(*behaviour);
        } else if (buildDepth_ == 0) {
            awaken(*behaviour);
        }
    }
    // Hooks may move children elsewhere: walk the children as they were, skipping any gone.
    const std::vector<GameObject*> children = object.children_;
    for (GameObject* child : children) {
        if (child->parent_ == &object) refreshActivation(*child);
    }
}

void Engine::loadSceneNow(int index) {
    // From inside a hook the objects being walked would go: the load waits for the frame's end.
    if (hookDepth_ > 0) {
        scenes_.loadScene(index);
        return;
    }
    const HookScope walking(*this);
    replaceScene(index);
}

void Engine::finishFrame() {
    destroyPending();
    if (auto index = scenes_.takePendingLoad()) replaceScene(*index);
}

void Engine::replaceScene(int index) {
    for (const auto& object : objects_) {
        if (!object->parent_ && !object->survivesLoads_) destroy(*object);
    }
    destroyPending();
    scenes_.setActive(index);
    {
        BuildScope scope(*this);
        scenes_.buildList().builder(index)(*this);
    }
    // Copies that removed themselves at creation are gone before the scene's first frame.
    destroyPending();
}

void Engine::destroyPending() {
    const HookScope walking(*this);
    removeDoomedComponents();
    // Destroy hooks may destroy more objects; keep going until nothing is queued.
    while (!destroyQueue_.empty()) {
        // Parents before children; an object queued on its own and with its parent goes once.
        std::vector<GameObject*> doomed;
        std::unordered_set<const GameObject*> collected;
        for (GameObject* root : std::exchange(destroyQueue_, {})) {
            if (!collected.insert(root).second) continue;
            doomed.push_back(root);
            for (std::size_t i = doomed.size() - 1; i < doomed.size(); ++i) {
                for (GameObject* child : doomed[i]->children_) {
                    if (!collected.insert(child).second) continue;
                    child->doomed_ = true;
                    doomed.push_back(child);
                }
            }
        }
        for (GameObject* object : doomed) {
            object->activeInHierarchy_ = false;
            // Hooks may add components, so walk by index.
            for (std::size_t i = 0; i < object->components_.size(); ++i) {
                auto* behaviour = dynamic_cast<Behaviour*>(object->components_[i].get());
                if (!behaviour) continue;
                disable(*behaviour);
                if (behaviour->awoken_) behaviour->onDestroy();
                behaviour->destroyed_ = true;
            }
        }
        forgetDestroyedBehaviours();
        for (GameObject* object : doomed) {
            if (object->parent_ && !collected.contains(object->parent_))
                std::erase(object->parent_->children_, object);
            // Children created by this round's hooks go in the next round, from the root.
            for (GameObject* child : object->children_) {
                if (collected.contains(child)) continue;
                child->parent_ = nullptr;
                Transform::noteMoved();
                destroy(*child);
            }
        }
        // Components waiting for removal go with their objects.
        std::erase_if(componentDestroyQueue_, [&](const Component* component) {
            return collected.contains(&component->gameObject());
        });
        // Only this round's: objects doomed by its hooks still have theirs to come.
        const auto going = [&](const GameObject* object) { return collected.contains(object); };
        drawnObjects_.forgetIf(going);
        bodyObjects_.forgetIf(going);
        std::erase_if(objects_, [&](const auto& object) { return going(object.get()); });
        removeDoomedComponents();
    }
}

void Engine::forgetDestroyedBehaviours() {
    const auto gone = [](const Behaviour* behaviour) { return behaviour->destroyed_; };
    std::erase_if(pendingStart_, gone);
    std::erase_if(awakeQueue_, gone);
    updateList_.removeIf(gone);
    lateUpdateList_.removeIf(gone);
    fixedUpdateList_.removeIf(gone);
}

void Engine::removeDoomedComponents() {
    // Destroy hooks may remove more components; keep going until nothing is queued.
    while (!componentDestroyQueue_.empty()) {
        std::vector<Component*> doomed = std::exchange(componentDestroyQueue_, {});
        // Components of objects going anyway go with them.
        std::erase_if(doomed, [](const Component* c) { return c->gameObject().doomed_; });
        for (Component* component : doomed) {
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (!behaviour) continue;
            if (behaviour->awoken_) behaviour->onDestroy();
            behaviour->destroyed_ = true;
        }
        forgetDestroyedBehaviours();
        for (Component* component : doomed) {
            GameObject& object = component->gameObject();
            std::erase_if(object.components_,
                          [&](const auto& owned) { return owned.get() == component; });
            reviewRosters(object);
            // The body is rebuilt from the physics components that remain.
            if (object.activeInHierarchy_ && object.get<PhysicsComponent>())
                services_.physics.attach(object);
        }
    }
}

void Engine::quit() {
    const HookScope walking(*this);
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        if (!object.activeInHierarchy()) continue;
        for (std::size_t c = 0; c < object.components_.size(); ++c) {
            auto* behaviour = dynamic_cast<Behaviour*>(object.components_[c].get());
            if (behaviour && behaviour->awoken_) behaviour->onApplicationQuit();
        }
    }
}
