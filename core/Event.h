#pragma once

// A multicast notification: any number of subscriptions, each made by a subscriber; raising it
// calls each current subscription once, in the order they were made. Unsubscribing removes the
// subscriber's subscriptions (none: nothing happens). A handler may unsubscribe during a raise.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void subscribe(const void* subscriber, Handler handler) {
        subscriptions_.push_back({subscriber, std::move(handler)});
    }
    void unsubscribe(const void* subscriber) {
        std::erase_if(subscriptions_,
                      [&](const Subscription& s) { return s.subscriber == subscriber; });
    }

    void raise(Args... args) const {
        // Copy: handlers may change the subscriptions while they run.
        const std::vector<Subscription> current = subscriptions_;
        for (const Subscription& subscription : current) subscription.handler(args...);
    }

    [[nodiscard]] std::size_t subscriptionCount() const { return subscriptions_.size(); }

private:
    struct Subscription {
        const void* subscriber;
        Handler handler;
    };
    std::vector<Subscription> subscriptions_;
};
