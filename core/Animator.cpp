#include "core/Animator.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"

void Animator::play(std::string_view state) {
    if (std::ranges::find(states_, state) == states_.end()) {
        engine().services().log.error("Animator on " + gameObject().path() + ": no state named \"" +
                                      std::string(state) + "\"");
        return;
    }
    current_ = state;
    startTime_ = engine().time().time();
}
