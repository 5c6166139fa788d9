/*
 * Collects benchmark results from two sources, the console reporter's callback and the JSON output
 * of another process, into one map keyed by run name. Both paths leave out errored runs and
 * aggregates and hand the rest to add(), which merges the repetitions of a name into one figure.
 * An error from either source sets failed_, which nothing here clears.
 */
#include "bench/RunMinimums.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

void RunMinimums::ReportRuns(const std::vector<Run>& runs) {
    std::vector<Run> shown;
    for (const Run& run : runs) {
        failed_ = failed_ || run.error_occurred;
        if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
            RunFigure figure{
                run.GetAdjustedRealTime(), benchmark::GetTimeUnitString(run.time_unit), {}};
            for (const auto& [name, counter] : run.counters) figure.counters[name] = counter.value;
            add(run.run_name.str(), figure);
        }
        // A single run is printed as it is; with repetitions, the plain iterations go into the
        // figures alone, and errors are printed in any case.
        if (run.repetitions <= 1 || run.run_type == Run::RT_Aggregate || run.error_occurred)
            shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
}

bool RunMinimums::addJson(const std::filesystem::path& file, const std::string& suffix) {
    std::ifstream in(file);
    // With exceptions off, malformed JSON or a file that did not open gives a discarded value
    // instead of a throw.
    const nlohmann::json output = nlohmann::json::parse(in, nullptr, false);
    if (output.is_discarded() || !output.contains("benchmarks")) return false;
    for (const nlohmann::json& run : output["benchmarks"]) {
        if (run.value("error_occurred", false)) failed_ = true;
        if (run.value("run_type", "") != "iteration" || run.contains("error_occurred")) continue;
        RunFigure figure{run.value("real_time", 0.0), run.value("time_unit", ""), {}};
        for (const auto& [name, value] : run.items()) {
            // Counters come as extra numeric fields beside Google Benchmark's own.
            static const std::vector<std::string> kOwn = {
                "real_time",        "cpu_time", "iterations",   "repetitions",
                "repetition_index", "threads",  "family_index", "per_family_instance_index"};
            if (value.is_number() && std::find(kOwn.begin(), kOwn.end(), name) == kOwn.end())
                figure.counters[name] = value.get<double>();
        }
        add(run.value("run_name", "") + suffix, figure);
    }
    return true;
}

void RunMinimums::add(const std::string& name, const RunFigure& figure) {
    // Asked before operator[], which inserts a figure with a time of 0 that no real time would
    // beat. Times of 12 and then 10, with a counter of 7 and then 5, leave 10 and 7.
    const bool known = figures_.contains(name);
    RunFigure& kept = figures_[name];
    if (!known || figure.realTime < kept.realTime) {
        kept.realTime = figure.realTime;
        kept.unit = figure.unit;
    }
    // Counters (peak memory, draw calls) keep the largest seen, whichever run was fastest.
    for (const auto& [counter, value] : figure.counters) {
        const auto [at, added] = kept.counters.try_emplace(counter, value);
        if (!added) at->second = std::max(at->second, value);
    }
}
