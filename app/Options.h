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
    // Heard on the sound device even headless or under a script, paced to real time.
    bool sound = false;
    std::optional<std::string> scene;
    // A file of scenario commands, "-" for standard input.
    std::optional<std::string> script;
    bool fullscreen = false;
    // A windowed run's console shows the debug lines too, not only notices and errors.
    bool verbose = false;
    // The game plays itself (every open level in order), and says how it went.
    bool autoplay = false;
    // With autoplay, only this world: its name or its number, 0 to 6.
    std::optional<std::string> world;
    // Where to write the window's picture after the last of --frames.
    std::optional<std::string> screenshot;
    // Where to write a recording of the run.
    std::optional<std::string> record;
    // A recording to play back instead of taking input.
    std::optional<std::string> replay;
};
