/*
 * Turns each event into one JSON line and appends it to the file, remembering in failing_ whether
 * the last write worked so that only a change of state is logged.
 */
#include "platform/JsonLinesAnalytics.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace {

std::string isoUtc(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    // The result is always in UTC and takes 20 characters for a four-digit year, well within the
    // buffer.
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string(text, length);
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, Log& log, Clock clock)
    : file_(std::move(file)), log_(log), clock_(std::move(clock)) {}

void JsonLinesAnalytics::customEvent(const std::string& name, const std::string& parameter,
                                     std::int32_t value) {
    // The ordered type keeps the keys in the order written here; the plain json type would sort
    // them.
    const nlohmann::ordered_json event = {
        {"time", isoUtc(clock_())}, {"event", name}, {"parameter", parameter}, {"value", value}};
    // Invalid UTF-8 in a name is replaced rather than refused: the event still counts.
    const std::string line =
        event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // Opened afresh for each event, so a file that becomes writable again is picked up without a
    // restart.
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << line;
    out.flush();
    // Checked after the flush, since a full disk may only show once the buffer is written out.
    if (!out && !failing_) {
        log_.error("cannot append usage events to " + file_.string() + " (first lost: '" + name +
                   "'); events are dropped until it can be written");
    } else if (out && failing_) {
        log_.notice("usage events reach " + file_.string() + " again");
    }
    failing_ = !out;
}
