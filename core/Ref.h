#pragma once

// A weak handle to an engine-owned object or component: it answers "still there?" and gives
// nothing once its target has been destroyed.

#include <memory>

#include "core/Lifetime.h"
#include "core/Require.h"

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), alive_(static_cast<const Lifetime&>(target).token()) {}

    [[nodiscard]] T* get() const { return alive_.expired() ? nullptr : target_; }
    [[nodiscard]] bool alive() const { return !alive_.expired(); }
    explicit operator bool() const { return alive(); }

    T* operator->() const {
        require(alive(), "used a handle whose object no longer exists");
        return target_;
    }
    T& operator*() const { return *operator->(); }

    // Identity and liveness: true only while the target is `candidate` and still exists.
    [[nodiscard]] bool refersTo(const T& candidate) const {
        return target_ == &candidate && alive();
    }

    void reset() { *this = Ref(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const char> alive_;
};
