#pragma once

#include <iosfwd>

class GameApp;
class ScriptRunner;

// The scenario commands for the platform side of monetisation:
//   print-dialog                       the open dialogs, bottom to top, or "dialogs: none"
//   dialog LABEL | dialog dismiss      answers the top dialog (LABEL may hold spaces)
//   ads NETWORK ready|empty            switches a network's fill
//   ad-finish finished|skipped|failed  ends the ad that is showing, at the next frame
//   network on|off                     switches reachability
// Their output goes to `out`.
void addMonetisationScriptCommands(ScriptRunner& runner, GameApp& app, std::ostream& out);
