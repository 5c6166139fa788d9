#pragma once

// On the player character: its contacts with the target and the ground. Touching the target
// ("president") starts the finishing sequence: the target salutes ("Salute"; "death" when a
// bullet has already hit it), the game goes into
// slow motion (0.4), the target is pushed away (or carried along when the player dashes into
// it), and the level is completed unless a bullet hit the target or the outcome is under way.
// One second later normal speed returns and the target is let go; at two seconds it is frozen,
// the gameplay controls go and the player dances. Touching "ground" sets `onEarth`.
//
// `hitter` (a bullet hit the target), `win` (the finishing sequence is past its first second)
// and `onEarth` are read and written by the bullet impact, contact damage and ragdolls.

#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"
#include "core/Sequence.h"

class GameObject;
class Rigidbody;

class PlayerCollision : public Behaviour {
public:
    static Ref<PlayerCollision>& pc(const Engine& engine);

    Ref<GameObject> President;
    bool hitter = false;
    bool once = false;
    Ref<Rigidbody> rb;
    Ref<GameObject> myCollider;
    bool onEarth = false;
    bool win = false;
    // The states danceStart draws from; its last two are never drawn.
    std::vector<std::string> animations;
    int ind = 0;

    void start() override;
    void onCollisionEnter(const Contact& contact) override;
    Sequence MyPunch();
    Sequence stop();
    // Two seconds later, a dance drawn from `animations`; the finishing sequence's dance calls it.
    void dancework();
    Sequence danceStart();

private:
    void touchTarget(GameObject& target);
    // Plays `state` on `figure`'s animator; without one, an error line says what is missing.
    void play(GameObject& figure, const std::string& state);
};
