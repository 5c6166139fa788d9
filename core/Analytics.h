#pragma once

// The usage-event service: a custom event with a name and one named integer parameter.

#include <cstdint>
#include <string>

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void customEvent(const std::string& name, const std::string& parameter,
                             std::int32_t value) = 0;
};
