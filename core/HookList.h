#pragma once

// The started behaviours one per-frame hook (update, lateUpdate, fixedUpdate) is called on, in
// the order they started. The walk reads one array of pointers, null where a behaviour is
// switched off or declined the hook (the base hooks do, being empty), so it touches a behaviour
// only to call it. Whether each is enabled and whether it declined sit beside it, in the same
// order, with the number it started under: the list is sorted by it, so switching a behaviour on
// or off finds its place by a binary search and the behaviour keeps nothing of the list's.
// Neighbours of one kind form a run, walked by one call of their kind's hook walk.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Behaviour.h"
#include "core/BehaviourKind.h"

class HookList {
public:
    explicit HookList(BehaviourKind::Walk BehaviourKind::*hook) : hook_(hook) {}

    // Enabled as the behaviour is. Behaviours come in the order they started.
    void add(Behaviour& behaviour) {
        members_.push_back({behaviour.startNumber_, &behaviour, behaviour.enabled_, false});
        called_.push_back(behaviour.enabled_ ? &behaviour : nullptr);
        joinRuns(behaviour, called_.size() - 1);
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

    // Calls the hook on each entry in order, skipping null ones. The list does not change
    // during the walk but for entries turning null.
    void callAll() const {
        Behaviour* const* entries = called_.data();
        for (const Run& run : runs_) run.walk(entries + run.begin, entries + run.end);
    }

private:
    struct Member {
        std::uint64_t startNumber;
        Behaviour* behaviour;
        bool enabled;
        bool declined;
    };
    struct Run {
        std::size_t begin;
        std::size_t end;
        BehaviourKind::Walk walk;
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
        runs_.clear();
        for (std::size_t i = 0; i < kept; ++i) joinRuns(*members_[i].behaviour, i);
    }

    // The entry at `at`, the last one, extends the last run or opens a new one.
    void joinRuns(const Behaviour& behaviour, std::size_t at) {
        const BehaviourKind::Walk walk = behaviour.kind_->*hook_;
        if (!runs_.empty() && runs_.back().walk == walk) {
            runs_.back().end = at + 1;
        } else {
            runs_.push_back({at, at + 1, walk});
        }
    }

    std::vector<Behaviour*> called_;
    std::vector<Member> members_;
    std::vector<Run> runs_;
    BehaviourKind::Walk BehaviourKind::*hook_;
    bool someoneDeclined_ = false;
};
