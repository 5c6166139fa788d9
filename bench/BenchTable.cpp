#include "bench/BenchTable.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "core/GraphicsQuality.h"

namespace {

struct Row {
    std::string workload;
    std::string figure;
    // Empty: a figure of its own, with no yardstick.
    std::string baseline;
    // The most the ratio may be (or the counter, in its unit); 0: no goal.
    double goal = 0.0;
    // Where the figure is a counter of the run (its peak memory) instead of its time.
    std::string counter;
    std::string counterUnit = "MiB";
};

// A frame in a 60th of a second.
constexpr double kSixtyFramesASecondMs = 1000.0 / 60.0;

std::vector<Row> rows() {
    std::vector<Row> table = {
        {"frame, 1,000 behaviours (update and sequence)",
         "BM_FrameLoop/1000/min_time:0.100/repeats:25",
         "BM_VirtualCallBaseline/1000/min_time:0.100/repeats:25", 2.0, ""},
        {"level frame in play", "BM_LevelFrame", "BM_PhysicsStepBaseline", 0.0, ""},
        {"physics step, 50 bodies", "BM_PhysicsEngine50", "BM_PhysicsBare50", 0.0, ""},
    };
    for (const char* bricks : {"10", "100", "1000"}) {
        table.push_back({std::string("pile of ") + bricks + " bricks",
                         std::string("BM_PhysicsPile/") + bricks,
                         std::string("BM_PhysicsPileBare/") + bricks, 1.1, ""});
    }
    const int levels = static_cast<int>(kQualityLevels.size());
    const std::string frame = "BM_RenderFrame/";
    for (const std::string threads : {"", kTwoThreads}) {
        const auto frameAt = [&](int level) {
            return frame + std::to_string(level) + "/real_time" + threads;
        };
        for (int level = 0; level < levels; ++level) {
            table.push_back({"render, quality " + std::to_string(level) + threads, frameAt(level),
                             "BM_RenderBaseline/" + std::to_string(level) + "/real_time" + threads,
                             1.3, ""});
        }
        table.push_back({"render, default quality, against one draw" + threads,
                         frameAt(GraphicsQuality::kDefaultLevel),
                         "BM_RenderOneDrawBaseline/real_time" + threads,
                         threads.empty() ? 1.5 : 2.0, ""});
        for (int level = 0; level + 1 < levels; ++level) {
            table.push_back({"quality " + std::to_string(level) + " against " +
                                 std::to_string(level + 1) + threads,
                             frameAt(level), frameAt(level + 1), 1.0, ""});
        }
        table.push_back({"quality 0 against 4" + threads, frameAt(0), frameAt(4), 0.5, ""});
        const std::string play = "BM_RenderPlayFrame/iterations:300/real_time" + threads;
        table.push_back({"play frame at 1280×720, its 99th percentile" + threads, play, "",
                         kSixtyFramesASecondMs, "p99_frame_ms", "ms"});
        table.push_back({"play frame at 1280×720, its slowest" + threads, play, "",
                         kSixtyFramesASecondMs, "slowest_frame_ms", "ms"});
    }
    table.push_back({"scene load, USA's first level", "BM_SceneLoad/0/0", "", 0.0, ""});
    table.push_back({"scene load, the busiest level", "BM_SceneLoad/2/3", "", 0.0, ""});
    table.push_back({"cold start, headless", "BM_ColdStartToMenu/window:0/real_time", "", 0.0, ""});
    table.push_back(
        {"cold start, in a window", "BM_ColdStartToMenu/window:1/real_time", "", 0.0, ""});
    table.push_back(
        {"peak memory, headless", "BM_ColdStartToMenu/window:0/real_time", "", 0.0, "peak_MiB"});
    table.push_back(
        {"peak memory, in a window", "BM_ColdStartToMenu/window:1/real_time", "", 0.0, "peak_MiB"});
    return table;
}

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

// Three significant figures in the unit that suits them.
std::string timeOf(const RunFigure& figure) {
    const double nanos = figure.realTime * nanosPer(figure.unit);
    const auto [scale, unit] = nanos >= 1e9   ? std::pair(1e9, " s")
                               : nanos >= 1e6 ? std::pair(1e6, " ms")
                               : nanos >= 1e3 ? std::pair(1e3, " µs")
                                              : std::pair(1.0, " ns");
    const double value = nanos / scale;
    return formatted(value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.2f", value, unit);
}

}  // namespace

void printBenchTable(const std::map<std::string, RunFigure>& figures, std::ostream& out) {
    const auto find = [&](const std::string& name) -> const RunFigure* {
        const auto found = figures.find(name);
        return found == figures.end() ? nullptr : &found->second;
    };
    out << "\n| workload | figure | baseline | ratio | goal |\n|---|---|---|---|---|\n";
    for (const Row& row : rows()) {
        const RunFigure* figure = find(row.figure);
        if (!figure) continue;
        if (!row.counter.empty()) {
            const auto counter = figure->counters.find(row.counter);
            if (counter == figure->counters.end()) continue;
            const bool met = row.goal <= 0.0 || counter->second <= row.goal;
            out << "| " << row.workload << " | "
                << formatted("%.1f ", counter->second, row.counterUnit) << " | | | "
                << (row.goal > 0.0
                        ? formatted("≤ %.1f ", row.goal, row.counterUnit) + (met ? "" : " (missed)")
                        : "")
                << " |\n";
            continue;
        }
        const RunFigure* baseline = row.baseline.empty() ? nullptr : find(row.baseline);
        if (!row.baseline.empty() && !baseline) continue;
        out << "| " << row.workload << " | " << timeOf(*figure) << " | ";
        if (baseline) {
            const double ratio = figure->realTime * nanosPer(figure->unit) /
                                 (baseline->realTime * nanosPer(baseline->unit));
            const bool met = row.goal <= 0.0 || ratio <= row.goal;
            out << timeOf(*baseline) << " | " << formatted("%.2f×", ratio) << " | "
                << (row.goal > 0.0 ? formatted("≤ %.2g×", row.goal) + (met ? "" : " (missed)") : "")
                << " |\n";
        } else {
            out << " | | |\n";
        }
    }
    out << "\nFigures are each run's fastest repetition (real time); counters (peak memory, the "
           "slowest frames) are the largest seen.\n";
}
