#pragma once

// A scene behaviour: game code attached to an object and driven by the engine's per-object
// events. Override the hooks you need. Order within one frame (see Engine::runFrame):
// start-ups -> physics steps (with their contacts) -> frame steps -> timed sequences ->
// after-update steps -> render -> end-of-frame destruction and scene load.
//
// awake       once, when the object is first active after the behaviour was added
// onEnable    each time the object becomes active (right after awake the first time)
// start       once, before the behaviour's first frame step
// update      every frame; lateUpdate after every behaviour's update and the sequences
// fixedUpdate every physics step
// onCollisionEnter  when the object's body starts touching another, after the physics step
//             that brought them together (after start, unless the behaviour was created
//             during this frame's physics steps)
// onCollisionExit   when they stop touching, after the physics step that parted them; not
//             when either object left the world (switched off or destroyed) before that
// onTriggerEnter / onTriggerExit  the same for a body overlapping a trigger (either side's)
// onDisable   each time the object stops being active (also before destruction)
// onDestroy   when the object is destroyed, at the end of the frame
// onApplicationQuit  when the app quits

#include <cstdint>

#include "core/Component.h"
#include "core/Sequence.h"

class AudioService;
struct BehaviourKind;
class Contact;
class GameObject;
class InputSource;
class Log;
class PhysicsWorld;
class PreferenceStore;
class Random;
class SceneManager;
class Time;

class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() { skipHook(Hook::Update); }
    virtual void lateUpdate() { skipHook(Hook::LateUpdate); }
    virtual void fixedUpdate() { skipHook(Hook::FixedUpdate); }
    virtual void onCollisionEnter(const Contact& /*contact*/) {}
    virtual void onCollisionExit(GameObject& /*other*/) {}
    virtual void onTriggerEnter(const Contact& /*contact*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}

    // Runs `sequence` at once up to its first wait; does nothing when the object is inactive.
    void startSequence(Sequence sequence);
    void stopAllSequences();

protected:
    [[nodiscard]] Time& time() const;
    [[nodiscard]] PreferenceStore& prefs() const;
    [[nodiscard]] Log& log() const;
    [[nodiscard]] Random& random() const;
    [[nodiscard]] const InputSource& input() const;
    [[nodiscard]] SceneManager& scenes() const;
    [[nodiscard]] AudioService& audio() const;
    [[nodiscard]] PhysicsWorld& physics() const;

private:
    friend class Engine;
    friend class HookList;

    enum Hook : std::uint8_t { Update, LateUpdate, FixedUpdate };
    // The base hooks decline theirs, so behaviours that do not override a hook drop out of its
    // per-frame list after one call.
    void skipHook(Hook hook);

    bool awoken_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    // Behaviours started earlier have lower numbers; 0 until started. The hook lists are sorted
    // by it.
    std::uint64_t startNumber_ = 0;
    // What this behaviour is exactly, for the hook lists to call it without a virtual call; set
    // when it is added to its object. Nothing more per behaviour, so a behaviour with a few
    // fields of its own fits in one cache line.
    const BehaviourKind* kind_ = nullptr;
};
