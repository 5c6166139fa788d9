/*
 * Draws a state index at random on each enable; without an animator or any states it does nothing.
 */
#include "combat/Guards.h"

#include "core/Animator.h"
#include "core/GameObject.h"
#include "core/Random.h"

void Guards::onEnable() {
    auto* animator = gameObject().get<Animator>();
    if (!animator || animations.empty()) return;
    const int n = static_cast<int>(animations.size());
    animator->play(animations[static_cast<std::size_t>(random().range(0, n - 1))]);
}
