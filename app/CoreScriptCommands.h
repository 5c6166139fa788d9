#pragma once

#include <iosfwd>

class GameApp;
class ScriptRunner;

// The engine-level scenario commands: frames, seconds, press, back, move, roll, print, where,
// print-prefs, set-pref, load, print-scene, screenshot and quit. Their output goes to `out`.
void addCoreScriptCommands(ScriptRunner& runner, GameApp& app, std::ostream& out);
