#pragma once

#include <iosfwd>

class GameApp;
class ScriptRunner;

// The sound's scenario command: print-sounds, every sound event since the last one printed, a
// line each: `sound: <frame> <output-frame> <play|loop|oneshot|stop> <clip> <source>`, the
// output frame being the sample frame where it begins in what the device played (`-` when the
// run is not heard, see --sound). Its output goes to `out`.
void addSoundScriptCommands(ScriptRunner& runner, GameApp& app, std::ostream& out);
