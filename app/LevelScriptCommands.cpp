/*
 * Registers two commands without arguments that read the level afresh from the engine each time
 * they run. The handlers hold app and out by reference, so both must outlive the commands.
 */
#include "app/LevelScriptCommands.h"

#include <ostream>

#include "app/GameApp.h"
#include "app/LevelLine.h"
#include "app/ScriptRunner.h"
#include "combat/LevelViewReader.h"

void addLevelScriptCommands(ScriptRunner& runner, GameApp& app, std::ostream& out) {
    runner.addCommand("print-phase", 0, [&app, &out](const ScriptRunner::Args&) {
        const LevelView view = readLevelView(app.engine());
        out << "phase: " << (view.inLevel ? phaseName(view.phase) : "none") << "\n";
        return std::optional<std::string>();
    });
    runner.addCommand("print-level", 0, [&app, &out](const ScriptRunner::Args&) {
        out << formatLevelLine(readLevelView(app.engine())) << "\n";
        return std::optional<std::string>();
    });
}
