/*
 * Registers the scenario commands that drive a run. Each handler checks its arguments, then acts
 * on the GameApp and returns either nothing or the problem in words. Time commands run frames
 * before they return; press and set-pref are carried out at once through act(), while back, roll
 * and move only leave input for the next frame to pick up. The argument count given at
 * registration has to match the indices the handler reads.
 */
#include "app/CoreScriptCommands.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "app/GameApp.h"
#include "app/InspectionScriptCommands.h"
#include "app/ScriptRunner.h"
#include "core/WholeNumber.h"

namespace {

using Problem = std::optional<std::string>;

// Far beyond any scenario, and far below where frame counts or nanoseconds would overflow.
constexpr std::int64_t kMostFrames = 1'000'000'000;
// With the shortest frame the command line allows, 0.1 ms, this comes to 100,000,000,000 frames,
// which still fits the 64-bit count.
constexpr double kMostSeconds = 10'000'000.0;

// Refuses infinities and NaN here because a NaN would slip through the range tests of the callers:
// comparisons such as NaN > 1.0 are false.
std::optional<double> parseNumber(const std::string& text) {
    const auto value = wholeNumber<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> parseCount(const std::string& text) {
    const auto value = wholeNumber<std::int64_t>(text);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

// frames, seconds and load: the ones that run the game on.
void addTimeCommands(ScriptRunner& runner, GameApp& app) {
    runner.addCommand("frames", 1, [&app](const ScriptRunner::Args& args) -> Problem {
        const auto count = parseCount(args[0]);
        if (!count || *count > kMostFrames)
            return "frames takes a whole number from 0 to 1000000000, not '" + args[0] + "'";
        app.runFrames(*count);
        return std::nullopt;
    });
    runner.addCommand("seconds", 1, [&app](const ScriptRunner::Args& args) -> Problem {
        const auto duration = parseNumber(args[0]);
        if (!duration || *duration < 0.0 || *duration > kMostSeconds)
            return "seconds takes a number from 0 to 10000000, not '" + args[0] + "'";
        // Real time, whatever the time scale: as many whole frames as cover it.
        const auto frames = static_cast<std::int64_t>(
            std::ceil(*duration * 1e9 / static_cast<double>(app.frameNanos())));
        // With the default frame of 16,667,000 ns, 1 second is 59.9988 frames and so runs 60; 0
        // seconds runs none. A request to quit ends the run of frames early and is not reported as
        // a problem.
        app.runFrames(frames);
        return std::nullopt;
    });
    runner.addCommand("load", 1, [&app](const ScriptRunner::Args& args) -> Problem {
        // As the game does it: asked for during a frame, done at that frame's end.
        if (Problem problem = app.act({FrameAction::Kind::LoadScene, args[0], ""})) return problem;
        // Reached only when the request was accepted; this frame completes the load before the
        // script's next command.
        app.runFrames(1);
        return std::nullopt;
    });
}

// press, back, roll, move and set-pref: what the next frame finds.
void addInputCommands(ScriptRunner& runner, GameApp& app) {
    runner.addCommand("press", 1, [&app](const ScriptRunner::Args& args) {
        return app.act({FrameAction::Kind::PressButton, args[0], ""});
    });
    runner.addCommand("back", 0, [&app](const ScriptRunner::Args&) -> Problem {
        app.input().pressBack();
        return std::nullopt;
    });
    runner.addCommand("roll", 0, [&app](const ScriptRunner::Args&) -> Problem {
        app.input().pressRoll();
        return std::nullopt;
    });
    runner.addCommand("move", 2, [&app](const ScriptRunner::Args& args) -> Problem {
        const auto x = parseNumber(args[0]);
        const auto y = parseNumber(args[1]);
        // Each axis is checked by itself, so a full diagonal of 1 1 is accepted.
        if (!x || !y || std::abs(*x) > 1.0 || std::abs(*y) > 1.0) {
            return "move takes two numbers between -1 and 1, not '" + args[0] + " " + args[1] + "'";
        }
        app.input().setMove({static_cast<float>(*x), static_cast<float>(*y)});
        return std::nullopt;
    });
    runner.addCommand("set-pref", 2, [&app](const ScriptRunner::Args& args) {
        return app.act({FrameAction::Kind::WritePreference, args[0], args[1]});
    });
}

}  // namespace

// The handlers keep references to the runner, the app and the stream, so these must outlive the
// last command run.
void addCoreScriptCommands(ScriptRunner& runner, GameApp& app, std::ostream& out) {
    addTimeCommands(runner, app);
    addInputCommands(runner, app);
    addInspectionScriptCommands(runner, app, out);
    runner.addCommand("screenshot", 1, [&app](const ScriptRunner::Args& args) -> Problem {
        if (!app.window()) return "screenshot needs the window; this run has none";
        if (const auto failed = app.screenshot(args[0]))
            return "cannot write the screenshot '" + args[0] + "': " + *failed;
        return std::nullopt;
    });
    runner.addCommand("quit", 0, [&runner](const ScriptRunner::Args&) -> Problem {
        // Stops the script only; the game is not asked to quit here.
        runner.stop();
        return std::nullopt;
    });
}
