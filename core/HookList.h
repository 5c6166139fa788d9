#pragma once

// The started behaviours one per-frame hook (update, lateUpdate, fixedUpdate) is called on, in
// the order they started. The walk reads one array of pointers, null where a behaviour is
// switched off or declined the hook (the base hooks do, being empty), so it touches a behaviour
// only to call it. Whether each is enabled and whether it declined sit beside it, in the same
// order, with the number it started under: the list is sorted by it, so switching a behaviour on
// or off finds its place by a binary search and the behaviour keeps nothing of the list's.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Behaviour.h"

class HookList {
public:
    // Enabled as the behaviour is. Behaviours come in the order they started.
    void add(Behaviour& behaviour) {
        members_.push_back({behaviour.startNumber_, &behaviour, behaviour.enabled_, false});
        called_.push_back(behaviour.enabled_ ? &behaviour : nullptr);
    }
    void setEnabled(const Behaviour& behaviour, bool enabled) {
        if (const std::size_t at = placeOf(behaviour); at != kAbsent) {
            Member& member = members_[at];
            member.enabled = enabled;
            called_[at] = enabled && !member.declined ? member.behaviour : nullptr;
        }
    }
    // The behaviour is not called again; it leaves the list at the end of the walk.
    void decline(const Behaviour& behaviour) {
        if (const std::size_t at = placeOf(behaviour); at != kAbsent) {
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
        std::uint64_t startNumber;
        Behaviour* behaviour;
        bool enabled;
        bool declined;
    };
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

    [[nodiscard]] std::size_t placeOf(const Behaviour& behaviour) const {
        const auto found =
            std::ranges::lower_bound(members_, behaviour.startNumber_, {}, &Member::startNumber);
        if (found == members_.end() || found->behaviour != &behaviour) return kAbsent;
        return static_cast<std::size_t>(found - members_.begin());
    }

    template <class Drop>
    void compact(Drop drop) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (drop(members_[i])) continue;
            if (kept != i) {
                members_[kept] = members_[i];
                called_[kept] = called_[i];
            }
            ++kept;
        }
        members_.resize(kept);
        called_.resize(kept);
    }

    std::vector<Behaviour*> called_;
    std::vector<Member> members_;
    bool someoneDeclined_ = false;
};
