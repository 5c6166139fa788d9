#pragma once

// The fastest repetition of each benchmark run, by its name, from the console run and from a
// run in another process (its JSON output): figures on a shared machine are compared by their
// minimums, the runs least disturbed by others.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct RunFigure {
    double realTime = 0.0;  // in `unit`
    std::string unit;
    std::map<std::string, double> counters;
};

class RunMinimums : public benchmark::ConsoleReporter {
public:
    // Keeps every repetition; shows only the aggregates of repeated runs.
    void ReportRuns(const std::vector<Run>& runs) override;
    // Adds the repetitions of a JSON output file, their names suffixed by `suffix`; false when
    // the file cannot be read.
    bool addJson(const std::filesystem::path& file, const std::string& suffix);

    [[nodiscard]] const std::map<std::string, RunFigure>& figures() const { return figures_; }
    // Whether a run stopped with an error (a yardstick whose picture is not the game's).
    [[nodiscard]] bool failed() const { return failed_; }
    void markFailed() { failed_ = true; }

private:
    void add(const std::string& name, const RunFigure& figure);

    std::map<std::string, RunFigure> figures_;
    bool failed_ = false;
};
