#pragma once

#include <iosfwd>

class GameApp;
class ScriptRunner;

// The scenario commands that read the level being played:
//   print-phase  "phase: loading|cutscene|objective|play|won|failed", or "phase: none"
//   print-level  the level in one line (formatLevelLine)
// Their output goes to `out`.
void addLevelScriptCommands(ScriptRunner& runner, GameApp& app, std::ostream& out);
