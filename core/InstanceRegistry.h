#pragma once

// What the game keeps class-wide, kept per engine: the handles of its few central objects (the
// gameplay controller, the gun, the ad manager, ...) and the little state that goes with them
// (the ad manager's counters). Each engine owns one, so two engines in one process never see
// each other's objects. An entry is made, value-initialised, the first time it is asked for.

#include <cstddef>
#include <memory>
#include <vector>

class InstanceRegistry {
public:
    InstanceRegistry() = default;
    InstanceRegistry(const InstanceRegistry&) = delete;
    InstanceRegistry& operator=(const InstanceRegistry&) = delete;

    template <class Value>
    [[nodiscard]] Value& get() {
        const std::size_t index = slotIndex<Value>();
        if (index >= slots_.size()) slots_.resize(index + 1);
        if (!slots_[index]) slots_[index] = std::make_unique<Slot<Value>>();
        return static_cast<Slot<Value>&>(*slots_[index]).value;
    }

private:
    struct AnySlot {
        virtual ~AnySlot() = default;
    };
    template <class Value>
    struct Slot final : AnySlot {
        Value value{};
    };

    // Each kind of value its own index, the same in every registry: a vector beats a map here.
    static std::size_t nextIndex() {
        static std::size_t count = 0;
        return count++;
    }
    template <class Value>
    static std::size_t slotIndex() {
        static const std::size_t index = nextIndex();
        return index;
    }

    std::vector<std::unique_ptr<AnySlot>> slots_;
};
