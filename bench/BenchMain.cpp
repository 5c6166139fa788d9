// The benchmark program: Google Benchmark's runs, interleaved and repeated (five times unless
// told otherwise), the rendering ones again with two rendering threads in a second process, then
// one table of every figure beside its yardstick (BenchTable.h). `--no-table` leaves the second
// process and the table out. A run that stops with an error makes the program fail.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchTable.h"
#include "bench/ChildProcess.h"
#include "bench/RunMinimums.h"

namespace {

bool given(const std::vector<std::string>& arguments, std::string_view flag) {
    for (const std::string& argument : arguments) {
        if (argument.starts_with(flag)) return true;
    }
    return false;
}

// The software renderer's threads are fixed when its first context is made: another process.
void renderWithTwoThreads(const std::string& self, const std::vector<std::string>& arguments,
                          RunMinimums& minimums) {
    const auto output = std::filesystem::temp_directory_path() /
                        ("bullet-guard-bench-" + std::to_string(::getpid()) + ".json");
    std::vector<std::string> child = {self, "--no-table", "--benchmark_filter=^BM_Render",
                                      "--benchmark_out=" + output.string(),
                                      "--benchmark_out_format=json"};
    for (const std::string& argument : arguments) {
        if (argument.starts_with("--benchmark_repetitions") ||
            argument.starts_with("--benchmark_min_time") ||
            argument.starts_with("--benchmark_enable_random_interleaving"))
            child.push_back(argument);
    }
    std::cout << "\nThe rendering runs again with LP_NUM_THREADS=2:\n" << std::flush;
    const ChildRun run = runChild(child, {"LP_NUM_THREADS=2"}, false);
    // What it measured counts even when one of its runs failed.
    const bool read = minimums.addJson(output, kTwoThreads);
    if (run.exitCode != 0 || !read) {
        std::cerr << "the run with two rendering threads failed\n";
        minimums.markFailed();
    }
    std::filesystem::remove(output);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool table = !given(arguments, "--no-table");
    std::erase(arguments, "--no-table");
    if (!given(arguments, "--benchmark_repetitions"))
        arguments.push_back("--benchmark_repetitions=5");
    if (!given(arguments, "--benchmark_enable_random_interleaving"))
        arguments.push_back("--benchmark_enable_random_interleaving=true");

    std::vector<char*> words = {argv[0]};
    for (std::string& argument : arguments) words.push_back(argument.data());
    int count = static_cast<int>(words.size());
    benchmark::Initialize(&count, words.data());
    if (benchmark::ReportUnrecognizedArguments(count, words.data())) return 1;
    RunMinimums minimums;
    benchmark::RunSpecifiedBenchmarks(&minimums);
    if (table) {
        const bool rendered = std::ranges::any_of(minimums.figures(), [](const auto& figure) {
            return figure.first.starts_with("BM_Render");
        });
        if (rendered) renderWithTwoThreads(argv[0], arguments, minimums);
        printBenchTable(minimums.figures(), std::cout);
    }
    benchmark::Shutdown();
    return minimums.failed() ? 1 : 0;
}
