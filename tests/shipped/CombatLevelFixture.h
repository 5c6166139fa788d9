#pragma once

// A level of the test content in its play phase with the gun held back, and the level's player
// character, target and contact handler at hand. Contacts are handed to behaviours directly,
// so a test decides what touches what and when.

#include <vector>

#include "combat/PlayerCollision.h"
#include "core/Animator.h"
#include "core/Contact.h"
#include "core/Rigidbody.h"
#include "tests/shipped/PlayPhaseFixture.h"

class CombatLevelFixture : public PlayPhaseFixture {
protected:
    CombatLevelFixture() {
        enterLevel(0, 0);
        startPlay();
    }

    GameObject& player() { return *model().CurrentPlayer; }
    GameObject& target() { return *find("President"); }
    PlayerCollision& handler() { return *PlayerCollision::pc(*engine); }
    static std::string playing(const GameObject& figure) {
        return figure.get<Animator>()->currentState();
    }
    static void touch(Behaviour& toucher, GameObject& touched) {
        toucher.onCollisionEnter(Contact(touched, {touched.transform().position()}));
    }
    [[nodiscard]] float timeScale() const { return engine->time().timeScale(); }
};
