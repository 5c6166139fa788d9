#pragma once

// Usage events appended to a JSON-lines file, one object per line:
//   {"time":"2026-12-22T23:45:01Z","event":"Level Status","parameter":"User Completed Level No.:
//   ","value":3}
// Each event is written and flushed on its own, so a crash loses at most the event being
// written. A file that cannot be written gives one error line, not one per event, and one more
// line once events reach it again; the game carries on.

#include <chrono>
#include <filesystem>
#include <functional>

#include "core/Analytics.h"

class Log;

class JsonLinesAnalytics final : public Analytics {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    JsonLinesAnalytics(std::filesystem::path file, Log& log,
                       Clock clock = std::chrono::system_clock::now);
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void customEvent(const std::string& name, const std::string& parameter,
                     std::int32_t value) override;

private:
    std::filesystem::path file_;
    Log& log_;
    Clock clock_;
    bool failing_ = false;
};
