/*
 * Gives behaviours short access to the engine's services and names the behaviour as owner of the
 * sequences it starts, so they can be stopped together.
 */
#include "core/Behaviour.h"

#include "core/Engine.h"
#include "core/GameObject.h"

void Behaviour::startSequence(Sequence sequence) {
    // The sequence is dropped here, not kept for when the object becomes active again.
    if (!gameObject().activeInHierarchy()) return;
    engine().startSequence(std::move(sequence), *this);
}

// An override that calls the base hook would decline its own hook too.
void Behaviour::skipHook(Hook hook) { engine().declineHook(*this, hook); }

void Behaviour::stopAllSequences() { engine().sequences().stopOwnedBy(*this); }

Time& Behaviour::time() const { return engine().time(); }
PreferenceStore& Behaviour::prefs() const { return engine().services().prefs; }
Log& Behaviour::log() const { return engine().services().log; }
Random& Behaviour::random() const { return engine().services().random; }
const InputSource& Behaviour::input() const { return engine().input(); }
SceneManager& Behaviour::scenes() const { return engine().scenes(); }
AudioService& Behaviour::audio() const { return engine().services().audio; }
PhysicsWorld& Behaviour::physics() const { return engine().services().physics; }
