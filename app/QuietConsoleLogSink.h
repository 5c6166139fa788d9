#pragma once

// The log of a windowed run: every line goes to a log file (the last run's, in the data
// directory) and the console shows only notices and errors, the game's debug lines staying in
// the file. Verbose, or once told the run is not windowed after all, the console shows every
// line as a headless run's does. Without its file the console shows everything.

#include <filesystem>
#include <fstream>

#include "core/LogSink.h"

class QuietConsoleLogSink final : public LogSink {
public:
    QuietConsoleLogSink(LogSink& console, const std::filesystem::path& file, bool verbose);

    void write(LogLevel level, std::string_view line) override;
    // From here on the console shows every line (no window opened: the run went headless).
    void showEverything() { quiet_ = false; }
    [[nodiscard]] bool fileOpen() const { return file_.is_open(); }

private:
    LogSink& console_;
    std::ofstream file_;
    bool quiet_;
};
