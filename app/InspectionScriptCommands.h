#pragma once

#include <iosfwd>

class GameApp;
class ScriptRunner;

// The scenario commands that read the game and change nothing: print, where, print-colour,
// print-anim, print-bone, print-time-scale, print-prefs, print-scene and print-quality. Their
// output goes to `out`.
void addInspectionScriptCommands(ScriptRunner& runner, GameApp& app, std::ostream& out);
