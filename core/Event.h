#pragma once

// A multicast notification: any number of subscriptions, each made by a subscriber; raising it
// calls each current subscription once, in the order they were made. Unsubscribing removes the
// subscriber's subscriptions (none: nothing happens). A handler may unsubscribe during a raise.
// A subscription made by an engine-owned object ends by itself when that object is destroyed, so
// an event that outlives its subscribers never calls into one that is gone.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/Lifetime.h"

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void subscribe(const void* subscriber, Handler handler) {
        add({subscriber, {}, false, std::move(handler)});
    }
    void subscribe(const Lifetime& subscriber, Handler handler) {
        add({&subscriber, subscriber.token(), true, std::move(handler)});
    }
    void unsubscribe(const void* subscriber) {
        std::erase_if(subscriptions_,
                      [&](const Subscription& s) { return s.subscriber == subscriber; });
    }
    void unsubscribe(const Lifetime& subscriber) {
        unsubscribe(static_cast<const void*>(&subscriber));
    }

    void raise(Args... args) const {
        // Copy: handlers may change the subscriptions while they run.
        const std::vector<Subscription> current = subscriptions_;
        for (const Subscription& subscription : current) {
            if (!subscription.gone()) subscription.handler(args...);
        }
    }

    [[nodiscard]] std::size_t subscriptionCount() const {
        return static_cast<std::size_t>(
            std::ranges::count_if(subscriptions_, [](const Subscription& s) { return !s.gone(); }));
    }

private:
    struct Subscription {
        const void* subscriber;
        std::weak_ptr<const char> alive;
        bool tracked;
        Handler handler;

        [[nodiscard]] bool gone() const { return tracked && alive.expired(); }
    };

    void add(Subscription subscription) {
        std::erase_if(subscriptions_, [](const Subscription& s) { return s.gone(); });
        subscriptions_.push_back(std::move(subscription));
    }

    std::vector<Subscription> subscriptions_;
};
