/*
 * Turns measured figures into a Markdown table. rows() lists in print order which run or counter
 * each workload reads, its yardstick and its goal; printBenchTable() looks both up through
 * valueOf() and leaves out a row whose figure or yardstick was not measured. Times are brought to
 * nanoseconds and memory stays in MiB, so ratios and goals compare like with like, and shown()
 * picks a readable unit only at the end.
 */
#include "bench/BenchTable.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "core/GraphicsQuality.h"

namespace {

// A run's real time, or one of its counters: a time when its name ends in "_ms", else memory
// when it ends in "_MiB".
struct Figure {
    // Must equal a key of the figures map exactly, with the suffixes Google Benchmark adds for
    // arguments, minimum time, repetitions and real time. Changing a benchmark's registration
    // without changing its name here makes its row vanish without an error.
    std::string run;
    std::string counter;

    [[nodiscard]] bool memory() const { return counter.ends_with("_MiB"); }
};

struct Row {
    std::string workload;
    Figure figure;
    // None: a figure of its own, with no yardstick.
    std::optional<Figure> baseline;
    // The most the ratio may be, or without a yardstick the figure (in ns, or in MiB); 0: none.
    double goal = 0.0;
};

// A frame in a 60th of a second, in ns.
constexpr double kSixtyFramesASecondNs = 1e9 / 60.0;

// The one run that interleaves every picture the render rows compare (RenderBench.cpp).
const std::string kInterleavedRender = "BM_RenderInterleaved/iterations:1/repeats:1/real_time";

std::vector<Row> rows() {
    std::vector<Row> table = {
        {"frame, 1,000 behaviours (update and sequence)",
         {"BM_FrameLoop/1000/min_time:0.100/repeats:25", ""},
         Figure{"BM_VirtualCallBaseline/1000/min_time:0.100/repeats:25", ""},
         2.0},
        {"level frame in play", {"BM_LevelFrame", ""}, Figure{"BM_PhysicsStepBaseline", ""}, 0.0},
        {"physics step, 50 bodies",
         {"BM_PhysicsEngine50", ""},
         Figure{"BM_PhysicsBare50", ""},
         0.0},
    };
    for (const char* bricks : {"10", "100", "1000"}) {
        table.push_back({std::string("pile of ") + bricks + " bricks",
                         {std::string("BM_PhysicsPile/") + bricks, ""},
                         Figure{std::string("BM_PhysicsPileBare/") + bricks, ""},
                         1.1});
    }
    const int levels = static_cast<int>(kQualityLevels.size());
    // The same rows are listed twice, first for the plain runs and then for those whose names end
    // in kTwoThreads. When the second process did not run, its names are not in the map and those
    // rows drop out.
    for (const std::string threads : {"", kTwoThreads}) {
        const std::string render = kInterleavedRender + threads;
        const auto frameAt = [&](int level) {
            return Figure{render, "frame_ms_" + std::to_string(level)};
        };
        for (int level = 0; level < levels; ++level) {
            table.push_back({"render, quality " + std::to_string(level) + threads, frameAt(level),
                             Figure{render, "same_picture_ms_" + std::to_string(level)}, 1.3});
        }
        // The goal is looser with two threads: twice the single draw's time instead of one and a
        // half times.
        table.push_back({"render, default quality, against one draw" + threads,
                         frameAt(GraphicsQuality::kDefaultLevel), Figure{render, "one_draw_ms"},
                         threads.empty() ? 1.5 : 2.0});
        // Each level is held to be no slower than the next one up, so the last level has no row of
        // its own: five levels would give four rows, 0 against 1 up to 3 against 4.
        for (int level = 0; level + 1 < levels; ++level) {
            table.push_back({"quality " + std::to_string(level) + " against " +
                                 std::to_string(level + 1) + threads,
                             frameAt(level), frameAt(level + 1), 1.0});
        }
        table.push_back({"quality 0 against 4" + threads, frameAt(0), frameAt(4), 0.5});
        const std::string play = "BM_RenderPlayFrame/iterations:300/real_time" + threads;
        table.push_back({"play frame at 1280×720, its 99th percentile" + threads,
                         {play, "p99_frame_ms"},
                         std::nullopt,
                         kSixtyFramesASecondNs});
        table.push_back({"play frame at 1280×720, its slowest" + threads,
                         {play, "slowest_frame_ms"},
                         std::nullopt,
                         kSixtyFramesASecondNs});
    }
    // "window" is the argument name given to the benchmark, 0 for headless and 1 for a window;
    // "/real_time" comes from its UseRealTime().
    const std::string coldStart = "BM_ColdStartToMenu/window:";
    const auto alone = [&](const std::string& workload, const Figure& figure) {
        table.push_back({workload, figure, std::nullopt, 0.0});
    };
    alone("scene load, USA's first level", {"BM_SceneLoad/0/0", ""});
    alone("scene load, the busiest level", {"BM_SceneLoad/2/3", ""});
    alone("cold start, headless", {coldStart + "0/real_time", ""});
    alone("cold start, in a window", {coldStart + "1/real_time", ""});
    alone("peak memory, headless", {coldStart + "0/real_time", "peak_MiB"});
    alone("peak memory, in a window", {coldStart + "1/real_time", "peak_MiB"});
    return table;
}

// Nanoseconds in one of the given unit; "ns", and any unit not listed, counts as 1.
double nanosPer(const std::string& unit) {
    if (unit == "us") return 1e3;
    if (unit == "ms") return 1e6;
    if (unit == "s") return 1e9;
    return 1.0;
}

std::string formatted(const char* format, double value, const std::string& unit = "") {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text + unit;
}

// In ns, or in MiB for memory; none when the run or its counter was not measured.
std::optional<double> valueOf(const std::map<std::string, RunFigure>& figures,
                              const Figure& figure) {
    const auto run = figures.find(figure.run);
    if (run == figures.end()) return std::nullopt;
    // No counter named means the run's own time, converted from the unit it was reported in: 2.5
    // in "us" becomes 2500.
    if (figure.counter.empty()) return run->second.realTime * nanosPer(run->second.unit);
    const auto counter = run->second.counters.find(figure.counter);
    if (counter == run->second.counters.end()) return std::nullopt;
    // A counter that is not memory is taken as milliseconds, so 16.7 becomes 16,700,000 ns.
    return figure.memory() ? counter->second : counter->second * 1e6;
}

// Three significant figures in the unit that suits them.
std::string shown(const Figure& figure, double value) {
    if (figure.memory()) return formatted("%.1f", value, " MiB");
    // The largest unit that leaves a value of at least 1 is taken, with fewer decimals as it
    // grows: 1,234,567 ns is shown as "1.23 ms" and 45,600 ns as "45.6 µs".
    const auto [scale, unit] = value >= 1e9   ? std::pair(1e9, " s")
                               : value >= 1e6 ? std::pair(1e6, " ms")
                               : value >= 1e3 ? std::pair(1e3, " µs")
                                              : std::pair(1.0, " ns");
    const double scaled = value / scale;
    return formatted(scaled >= 100 ? "%.0f" : scaled >= 10 ? "%.1f" : "%.2f", scaled, unit);
}

// A goal of 0 leaves the cell empty, whatever `met` says; the callers compare before they know
// whether there is a goal.
std::string goalOf(double goal, bool met, const std::string& shownGoal) {
    if (goal <= 0.0) return "";
    return "≤ " + shownGoal + (met ? "" : " (missed)");
}

}  // namespace

void printBenchTable(const std::map<std::string, RunFigure>& figures, std::ostream& out) {
    out << "\n| workload | figure | baseline | ratio | goal |\n|---|---|---|---|---|\n";
    for (const Row& row : rows()) {
        const std::optional<double> figure = valueOf(figures, row.figure);
        if (!figure) continue;
        if (!row.baseline) {
            // Without a yardstick the goal is in the figure's own unit, so it is formatted the
            // same way: a 60th of a second reads "≤ 16.7 ms".
            out << "| " << row.workload << " | " << shown(row.figure, *figure) << " | | | "
                << goalOf(row.goal, *figure <= row.goal, shown(row.figure, row.goal)) << " |\n";
            continue;
        }
        const std::optional<double> baseline = valueOf(figures, *row.baseline);
        if (!baseline) continue;
        const double ratio = *figure / *baseline;
        // The goal is judged on the unrounded ratio, so 1.104 against 1.1 prints as 1.10× and
        // still counts as missed.
        out << "| " << row.workload << " | " << shown(row.figure, *figure) << " | "
            << shown(*row.baseline, *baseline) << " | " << formatted("%.2f×", ratio) << " | "
            << goalOf(row.goal, ratio <= row.goal, formatted("%.2g×", row.goal)) << " |\n";
    }
    out << "\nFigures are each run's fastest repetition (real time). The render rows are frames "
           "interleaved one by one in one run, each picture's figure the frame a quarter of its "
           "frames are no slower than. Counters of repeated runs (peak memory, the slowest "
           "frames) are the largest seen.\n";
}
