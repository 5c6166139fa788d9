#pragma once

// Calls into the ad networks and the dialog plug-in may fail in ways the game cannot mend; each
// runs through guarded(), which swallows the failure and reports the call as not done.

#include <type_traits>
#include <utility>

// A step returning bool reports its own result; a void step counts as done when it returns.
template <class Step>
bool guarded(Step&& step) noexcept {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Step>>) {
            std::forward<Step>(step)();
            return true;
        } else {
            return std::forward<Step>(step)();
        }
    } catch (...) {
        return false;
    }
}
