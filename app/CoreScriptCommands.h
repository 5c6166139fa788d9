#pragma once

#include <iosfwd>

class GameApp;
class ScriptRunner;

// The engine-level scenario commands: frames, seconds, load, press, back, move, roll, set-pref,
// screenshot and quit, and the inspection commands (InspectionScriptCommands.h). Their output
// goes to `out`.
void addCoreScriptCommands(ScriptRunner& runner, GameApp& app, std::ostream& out);
