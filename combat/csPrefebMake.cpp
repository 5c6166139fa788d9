/*
 * A copy is made at start and, when a lifetime is set, update alternates between scheduling its
 * destruction and replacing it once its reference has emptied.
 */
#include "combat/csPrefebMake.h"

#include "core/Engine.h"
#include "core/GameObject.h"

void csPrefebMake::makeCopy() {
    GameObject& copy = engine().instantiate(MakePrefeb, gameObject().transform().position(),
                                            glm::quat(1, 0, 0, 0));
    copy.setParent(&gameObject());
    _MakePrefeb = copy;
    // The new copy has no destruction scheduled yet, so the next update may start one.
    scheduled_ = false;
}

void csPrefebMake::update() {
    if (DeadTime <= 0.0f) return;
    if (!_MakePrefeb) {
        makeCopy();
    } else if (!scheduled_) {
        scheduled_ = true;
        startSequence(destroyLater(_MakePrefeb, DeadTime));
    }
}

Sequence csPrefebMake::destroyLater(Ref<GameObject> copy, float delay) {
    co_await seconds(delay);
    if (GameObject* doomed = copy.get()) engine().destroy(*doomed);
}
