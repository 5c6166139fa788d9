#pragma once

#include <iosfwd>

class GameApp;
class ScriptRunner;

// The engine-level scenario commands: frames, seconds, press, back, move, roll, print, where,
// print-colour, print-anim, print-time-scale, print-prefs, set-pref, load, print-scene,
// print-quality, screenshot and quit. Their output goes to `out`.
void addCoreScriptCommands(ScriptRunner& runner, GameApp& app, std::ostream& out);
