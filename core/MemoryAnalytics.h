#pragma once

// Usage events kept in memory, for tests and for runs that have no data directory.

#include <vector>

#include "core/Analytics.h"

class MemoryAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        std::string parameter;
        std::int32_t value;
        bool operator==(const Event&) const = default;
    };

    void customEvent(const std::string& name, const std::string& parameter,
                     std::int32_t value) override {
        events_.push_back({name, parameter, value});
    }

    [[nodiscard]] const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
};
