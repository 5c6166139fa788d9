/*
 * Prints log lines to standard error, bounding each by its length because a string_view need not
 * end in a zero.
 */
#include "core/StderrLogSink.h"

#include <cstdio>

void StderrLogSink::write(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error" : "info";
    std::fprintf(stderr, "%s: %.*s\n", prefix, static_cast<int>(line.size()), line.data());
}
