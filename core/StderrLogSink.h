#pragma once

#include "core/LogSink.h"

// Writes "info: <line>" (debug lines and notices alike) and "error: <line>" to standard error.
class StderrLogSink final : public LogSink {
public:
    void write(LogLevel level, std::string_view line) override;
};
