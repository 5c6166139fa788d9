/*
 * Copies log lines to a file emptied at the start, and passes them to the console except for Info
 * lines while quiet.
 */
#include "app/QuietConsoleLogSink.h"

namespace {

std::ofstream openTruncated(const std::filesystem::path& file) {
    std::error_code ignored;
    // The error is dropped because a directory that is still missing leaves the file unopened,
    // which the constructor checks.
    std::filesystem::create_directories(file.parent_path(), ignored);
    return std::ofstream(file, std::ios::trunc);
}

const char* prefixOf(LogLevel level) { return level == LogLevel::Error ? "error: " : "info: "; }

}  // namespace

QuietConsoleLogSink::QuietConsoleLogSink(LogSink& console, const std::filesystem::path& file,
                                         bool verbose)
    : console_(console), file_(openTruncated(file)), quiet_(!verbose) {
    // With no file to keep them, Info lines would otherwise be lost.
    if (!file_) quiet_ = false;
}

void QuietConsoleLogSink::write(LogLevel level, std::string_view line) {
    if (file_) {
        // Flushed a line at a time: the file is read when something went wrong.
        file_ << prefixOf(level) << line << std::endl;
    }
    if (!quiet_ || level != LogLevel::Info) console_.write(level, line);
}
