/*
 * Searches the captured lines in the order they were written.
 */
#include "core/CaptureLogSink.h"

#include <algorithm>

// Compares whole lines at any level, so part of a line does not match.
bool CaptureLogSink::contains(std::string_view text) const {
    return std::ranges::any_of(lines_, [&](const Line& line) { return line.text == text; });
}

std::vector<std::string> CaptureLogSink::errors() const {
    std::vector<std::string> result;
    for (const Line& line : lines_) {
        if (line.level == LogLevel::Error) result.push_back(line.text);
    }
    return result;
}
