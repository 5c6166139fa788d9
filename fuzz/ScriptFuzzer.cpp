// Scenario scripts against the whole game, headless, from fresh saves each time: any line must
// give its error or run, never a crash or undefined behaviour.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/CoreScriptCommands.h"
#include "app/GameApp.h"
#include "app/MonetisationScriptCommands.h"
#include "app/ScriptRunner.h"
#include "core/CaptureLogSink.h"
#include "fuzz/FuzzDirectory.h"

namespace {

// A script may ask for a billion frames; the fuzzer wants many short runs instead.
constexpr double kMostFramesPerInput = 600.0;
constexpr double kFramesPerSecond = 60.0;

// The frames the script's `frames`, `seconds` and `load` lines ask for, split into words as the
// runner splits them. A count that does not parse counts as nothing, for the runner refuses it;
// NaN keeps the sum NaN, which is refused too.
double framesAskedFor(const std::string& script) {
    std::istringstream lines(script);
    double frames = 0.0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string command;
        std::string count;
        if (!(words >> command >> count)) continue;
        const double asked = std::max(std::strtod(count.c_str(), nullptr), 0.0);
        if (command == "frames") frames += asked;
        if (command == "seconds") frames += asked * kFramesPerSecond;
        if (command == "load") frames += 1.0;
    }
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (!(framesAskedFor(script) <= kMostFramesPerInput)) return -1;
    static FuzzDirectory saves("fuzz-script");
    Options options;
    options.headless = true;
    options.dataDir = saves.fresh().string();
    CaptureLogSink sink;
    GameApp app(options, sink);
    ScriptRunner runner(app);
    std::ostringstream out;
    addCoreScriptCommands(runner, app, out);
    addMonetisationScriptCommands(runner, app, out);
    std::istringstream in(script);
    std::ostringstream errors;
    (void)runner.run(in, errors);
    return 0;
}
