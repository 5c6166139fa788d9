#pragma once

// Runs another program (the game, or this benchmark program again) to its end, with extra
// environment variables, and reports how it ended and its peak memory.

#include <string>
#include <vector>

struct ChildRun {
    // -1 when it could not be started or did not exit by itself.
    int exitCode = -1;
    // The child's own peak resident memory; 0 when it could not be watched.
    long peakKiB = 0;
};

// `environment` entries are NAME=VALUE, set over this process's own. With `quiet`, the child's
// standard error goes nowhere.
ChildRun runChild(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment, bool quiet);
