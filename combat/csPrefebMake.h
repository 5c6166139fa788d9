#pragma once

// An effect spawner: keeps a copy of its template as its child. With a lifetime (`DeadTime`
// above 0) each copy goes that long after it was first seen, and the next frame brings a new
// one; without, the first copy stays for good.

#include "core/Behaviour.h"
#include "core/Prefab.h"
#include "core/Ref.h"
#include "core/Sequence.h"

class GameObject;

class csPrefebMake : public Behaviour {
public:
    Prefab MakePrefeb{"effect", [](GameObject&) {}};
    Ref<GameObject> _MakePrefeb;
    float DeadTime = 0.0f;

    void start() override { makeCopy(); }
    void update() override;
    // Switching the object off ends the delayed destruction; the next update schedules it again.
    void onDisable() override { scheduled_ = false; }

private:
    void makeCopy();
    // Destroys `copy` after `delay` seconds of scaled game time.
    Sequence destroyLater(Ref<GameObject> copy, float delay);

    // The destruction of the present copy is scheduled; a later schedule would come too late.
    bool scheduled_ = false;
};
