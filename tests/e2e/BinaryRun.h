#pragma once

// Runs the real bullet-guard binary as a player or a tester would, capturing what it prints.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempDirectory.h"

struct BinaryRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// `arguments` is appended to the binary's path as it is; tests pass only paths they made.
inline BinaryRun runBinary(const std::string& arguments, const std::string& input,
                           const std::filesystem::path& scratch) {
    const auto inputFile = scratch / "stdin.txt";
    const auto errFile = scratch / "stderr.txt";
    std::ofstream(inputFile) << input;
    const std::string command = std::string(BULLET_GUARD_BINARY) + " " + arguments + " <" +
                                inputFile.string() + " 2>" + errFile.string();
    BinaryRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
}

// Where a run in `scratch` keeps its saves.
inline std::filesystem::path savesIn(const TempDirectory& scratch) {
    return scratch.path() / "saves";
}

// The usual run: headless, saving in `scratch`, `arguments` after.
inline BinaryRun runHeadless(const TempDirectory& scratch, const std::string& arguments,
                             const std::string& input = "") {
    return runBinary("--headless --data-dir " + savesIn(scratch).string() + " " + arguments, input,
                     scratch.path());
}
