#pragma once

// The one table `make bench` ends with: each workload's figure beside what it is measured against,
// their ratio and the goal the ratio is held to, from the fastest repetition of each run or, for
// the render rows, from the counters of the one run that interleaves their frames.

#include <map>
#include <ostream>
#include <string>

#include "bench/RunMinimums.h"

// Names of runs made again with two rendering threads end in this.
inline constexpr const char* kTwoThreads = " [2 threads]";

void printBenchTable(const std::map<std::string, RunFigure>& figures, std::ostream& out);
