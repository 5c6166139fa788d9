#pragma once

// The developer's debug log. Game code writes fixed English lines to it; players never see them.

#include <string_view>

#include "core/LogSink.h"

class Log {
public:
    explicit Log(LogSink& sink) : sink_(&sink) {}

    void info(std::string_view line) { sink_->write(LogLevel::Info, line); }
    void notice(std::string_view line) { sink_->write(LogLevel::Notice, line); }
    void error(std::string_view line) { sink_->write(LogLevel::Error, line); }

private:
    LogSink* sink_;
};
