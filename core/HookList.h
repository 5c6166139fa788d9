#pragma once

// The started behaviours one per-frame hook (update, lateUpdate, fixedUpdate) is called on, in
// the order they started. Each entry keeps whether its behaviour is enabled and whether it
// declined the hook (the base hooks do, being empty), so a walk touches a behaviour only to call
// it. A behaviour knows its place in each list, so switching it on or off costs no search.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Behaviour.h"

class HookList {
public:
    struct Entry {
        Behaviour* behaviour;
        bool enabled;
        bool declined;
    };

    explicit HookList(Behaviour::Hook hook) : hook_(hook) {}

    // Enabled as the behaviour is.
    void add(Behaviour& behaviour) {
        behaviour.hookEntries_[hook_] = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back({&behaviour, behaviour.enabled_, false});
    }
    void setEnabled(const Behaviour& behaviour, bool enabled) {
        if (const std::uint32_t at = behaviour.hookEntries_[hook_]; at != Behaviour::kUnlisted)
            entries_[at].enabled = enabled;
    }
    // The behaviour leaves the list at the end of the walk it declined in.
    void decline(const Behaviour& behaviour) {
        if (const std::uint32_t at = behaviour.hookEntries_[hook_]; at != Behaviour::kUnlisted) {
            entries_[at].declined = true;
            someoneDeclined_ = true;
        }
    }
    void dropDeclined() {
        if (!someoneDeclined_) return;
        someoneDeclined_ = false;
        compact([](const Entry& entry) { return entry.declined; });
    }
    template <class Gone>
    void removeIf(Gone gone) {
        compact([&](const Entry& entry) { return gone(entry.behaviour); });
    }

    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

private:
    template <class Drop>
    void compact(Drop drop) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry entry = entries_[i];
            if (drop(entry)) {
                entry.behaviour->hookEntries_[hook_] = Behaviour::kUnlisted;
                continue;
            }
            if (kept != i) {
                entry.behaviour->hookEntries_[hook_] = static_cast<std::uint32_t>(kept);
                entries_[kept] = entry;
            }
            ++kept;
        }
        entries_.resize(kept);
    }

    std::vector<Entry> entries_;
    Behaviour::Hook hook_;
    bool someoneDeclined_ = false;
};
