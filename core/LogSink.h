#pragma once

// Where debug log lines end up: standard error in the game, a capture buffer in tests.

#include <string_view>

#include "core/LogLevel.h"

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view line) = 0;
};
