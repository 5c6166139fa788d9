#pragma once

// The started behaviours one per-frame hook (update, lateUpdate, fixedUpdate) is called on, in
// the order they started. The walk reads one array of pointers, null where a behaviour is
// switched off or declined the hook (the base hooks do, being empty), so it touches a behaviour
// only to call it. Whether each is enabled and whether it declined sit beside it, in the same
// order. A behaviour knows its place in each list, so switching it on or off costs no search.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Behaviour.h"

class HookList {
public:
    explicit HookList(Behaviour::Hook hook) : hook_(hook) {}

    // Enabled as the behaviour is.
    void add(Behaviour& behaviour) {
        behaviour.hookEntries_[hook_] = static_cast<std::uint32_t>(members_.size());
        members_.push_back({&behaviour, behaviour.enabled_, false});
        called_.push_back(behaviour.enabled_ ? &behaviour : nullptr);
    }
    void setEnabled(const Behaviour& behaviour, bool enabled) {
        if (const std::uint32_t at = behaviour.hookEntries_[hook_]; at != Behaviour::kUnlisted) {
            Member& member = members_[at];
            member.enabled = enabled;
            called_[at] = enabled && !member.declined ? member.behaviour : nullptr;
        }
    }
    // The behaviour is not called again; it leaves the list at the end of the walk.
    void decline(const Behaviour& behaviour) {
        if (const std::uint32_t at = behaviour.hookEntries_[hook_]; at != Behaviour::kUnlisted) {
            members_[at].declined = true;
            called_[at] = nullptr;
            someoneDeclined_ = true;
        }
    }
    void dropDeclined() {
        if (!someoneDeclined_) return;
        someoneDeclined_ = false;
        compact([](const Member& member) { return member.declined; });
    }
    template <class Gone>
    void removeIf(Gone gone) {
        compact([&](const Member& member) { return gone(member.behaviour); });
    }

    // What a walk calls, in order: a null entry is skipped. The list does not change during
    // the walk but for entries turning null.
    [[nodiscard]] const std::vector<Behaviour*>& called() const { return called_; }

private:
    struct Member {
        Behaviour* behaviour;
        bool enabled;
        bool declined;
    };

    template <class Drop>
    void compact(Drop drop) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < members_.size(); ++i) {
            const Member member = members_[i];
            if (drop(member)) {
                member.behaviour->hookEntries_[hook_] = Behaviour::kUnlisted;
                continue;
            }
            if (kept != i) {
                member.behaviour->hookEntries_[hook_] = static_cast<std::uint32_t>(kept);
                members_[kept] = member;
                called_[kept] = called_[i];
            }
            ++kept;
        }
        members_.resize(kept);
        called_.resize(kept);
    }

    std::vector<Behaviour*> called_;
    std::vector<Member> members_;
    Behaviour::Hook hook_;
    bool someoneDeclined_ = false;
};
