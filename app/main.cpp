// bullet-guard: starts the game, headless or paced to real time, optionally running a script.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <variant>

#include "app/AutoplayRun.h"
#include "app/CommandLine.h"
#include "app/CoreScriptCommands.h"
#include "app/GameApp.h"
#include "app/InterruptibleReadBuffer.h"
#include "app/LevelScriptCommands.h"
#include "app/MonetisationScriptCommands.h"
#include "app/QuietConsoleLogSink.h"
#include "app/Recording.h"
#include "app/RequestedScreenshot.h"
#include "app/RunSummary.h"
#include "app/ScriptRunner.h"
#include "app/SoundScriptCommands.h"
#include "app/StopSignal.h"
#include "core/StderrLogSink.h"
#include "platform/DataDirectory.h"

namespace {

constexpr int kBadUsage = 2;
constexpr int kReplayDiverged = 3;

// Every read of a script waits in short polls, so that a stop signal ends it.
int runFrom(ScriptRunner& runner, int fd) {
    InterruptibleReadBuffer input(fd);
    std::istream in(&input);
    return runner.run(in, std::cerr);
}

int runScript(GameApp& app, const std::string& path) {
    // Each answer reaches its reader as it is printed: a driver waiting for it, or a file that a
    // crash would otherwise cut short.
    std::cout << std::unitbuf;
    ScriptRunner runner(app);
    addCoreScriptCommands(runner, app, std::cout);
    addMonetisationScriptCommands(runner, app, std::cout);
    addSoundScriptCommands(runner, app, std::cout);
    addLevelScriptCommands(runner, app, std::cout);
    // A reader that has gone away ends the run, through its quit step.
    runner.watchOutput(std::cout);
    if (path == "-") return runFrom(runner, STDIN_FILENO);
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        std::cerr << "bullet-guard: cannot read script " << path << ": it is a directory\n";
        return kBadUsage;
    }
    // Without waiting for a FIFO's writer: the reads wait instead, where a stop signal ends them.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::cerr << "bullet-guard: cannot read script " << path << ": " << std::strerror(errno)
                  << "\n";
        return kBadUsage;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const int result = runFrom(runner, fd);
    ::close(fd);
    return result;
}

// Until a frame limit, a stop signal, the window closes or the game quits; the app's clock paces
// the frames. After the last of them, the window's picture is written if one was asked for.
int runLoop(GameApp& app, const Options& options) {
    for (std::int64_t frame = 0;
         !app.quitRequested() && (!options.frames || frame < *options.frames); ++frame) {
        app.runFrame();
    }
    const bool pictured = writeRequestedScreenshot(app, options, std::cerr);
    app.quit();
    return pictured ? 0 : 1;
}

// The recording's frames, until they run out or the state differs from what it recorded.
int runReplay(GameApp& app) {
    while (!app.quitRequested() && app.replayFramesLeft() > 0 && !app.divergedAt()) app.runFrame();
    app.quit();
    if (const auto frame = app.divergedAt()) {
        std::cerr << "bullet-guard: the replay differs from its recording at frame " << *frame
                  << "\n";
        return kReplayDiverged;
    }
    printRunSummary(app.engine(), std::cout);
    return 0;
}

// A run played in a window keeps its debug lines in a log file and off the console; headless,
// scripted and replayed runs print them all.
std::unique_ptr<QuietConsoleLogSink> quietConsole(const Options& options, LogSink& console) {
    if (options.headless || options.script || options.replay) return nullptr;
    const auto directory = resolveDataDirectory(options.dataDir);
    if (!directory) return nullptr;
    return std::make_unique<QuietConsoleLogSink>(console, *directory / "bullet-guard.log",
                                                 options.verbose);
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = parseCommandLine(argc - 1, argv + 1);
    if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::cerr << "bullet-guard: " << error->message << "\n" << usageText();
        return kBadUsage;
    }
    Options options = std::get<Options>(parsed);
    if (options.help) {
        std::cout << usageText();
        return 0;
    }

    std::optional<Recording> replay;
    if (options.replay) {
        auto read = readRecording(*options.replay, GameApp::contentHash());
        if (const auto* problem = std::get_if<std::string>(&read)) {
            std::cerr << "bullet-guard: " << *problem << "\n";
            return kBadUsage;
        }
        replay = std::move(std::get<Recording>(read));
        options.seed = replay->start.seed;
        options.scene = replay->start.scene;
        options.offline = !replay->start.networkReachable;
    }

    StopSignal::install();
    StderrLogSink console;
    const std::unique_ptr<QuietConsoleLogSink> quiet = quietConsole(options, console);
    GameApp app(options, quiet ? static_cast<LogSink&>(*quiet) : console,
                replay ? &*replay : nullptr);
    if (quiet && !app.window()) quiet->showEverything();
    if (!app.started()) {
        std::cerr << "bullet-guard: no scene '" << *options.scene << "'\n";
        return kBadUsage;
    }
    int result = 0;
    if (replay) {
        result = runReplay(app);
    } else if (options.script) {
        result = runScript(app, *options.script);
    } else if (app.playsItself()) {
        std::cout << std::unitbuf;
        result = runAutoplay(app, options, std::cout, std::cerr);
    } else {
        result = runLoop(app, options);
    }
    // A recorded run ends with the lines its replay ends with.
    if (options.record && result == 0) printRunSummary(app.engine(), std::cout);
    return StopSignal::received() ? StopSignal::exitCode() : result;
}
