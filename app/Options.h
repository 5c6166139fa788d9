#pragma once

// What the command line asked for.

#include <cstdint>
#include <optional>
#include <string>

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<std::int64_t> frames;
    double frameMs = 16.667;
    std::uint64_t seed = 1;
    std::optional<std::string> dataDir;
    bool offline = false;
    std::optional<std::string> scene;
    // A file of scenario commands, "-" for standard input.
    std::optional<std::string> script;
    bool fullscreen = false;
    // Where to write the window's picture after the last of --frames.
    std::optional<std::string> screenshot;
    // Where to write a recording of the run.
    std::optional<std::string> record;
    // A recording to play back instead of taking input.
    std::optional<std::string> replay;
};
