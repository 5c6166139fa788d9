#pragma once

#include <string>
#include <vector>

#include "core/LogSink.h"

// Keeps every line in memory so tests can read what was logged, and keeps the test output quiet.
class CaptureLogSink final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    void write(LogLevel level, std::string_view line) override {
        lines_.push_back({level, std::string(line)});
    }

    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    [[nodiscard]] bool contains(std::string_view text) const;
    [[nodiscard]] std::vector<std::string> errors() const;
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};
