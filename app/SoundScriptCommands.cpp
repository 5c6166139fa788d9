/*
 * Registers a command that takes the recorded sound events from the app's audio service and prints
 * them. The handler keeps references to `app` and `out`, so both must outlive the runner's use of
 * it.
 */
#include "app/SoundScriptCommands.h"

#include <optional>
#include <ostream>
#include <string>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "core/RecordingAudioService.h"

namespace {

using Problem = std::optional<std::string>;

const char* kindOf(const RecordingAudioService::Event& event) {
    using Kind = RecordingAudioService::Kind;
    switch (event.kind) {
        case Kind::Play:
            return event.loop ? "loop" : "play";
        case Kind::OneShot:
            return "oneshot";
        case Kind::Stop:
            break;
    }
    return "stop";
}

}  // namespace

void addSoundScriptCommands(ScriptRunner& runner, GameApp& app, std::ostream& out) {
    runner.addCommand("print-sounds", 0, [&app, &out](const ScriptRunner::Args&) -> Problem {
        // Any other kind of audio service gives null here, and the returned text ends the script
        // as a failed command.
        auto* recording = dynamic_cast<RecordingAudioService*>(&app.audio());
        if (!recording) return "this run's sound is not recorded";
        for (const auto& event : recording->takeEvents()) {
            out << "sound: " << event.frame << " ";
            // A negative output frame prints as `-`, which keeps the later fields in the same
            // place on the line.
            if (event.outputFrame < 0) {
                out << "-";
            } else {
                out << event.outputFrame;
            }
            out << " " << kindOf(event) << " " << event.clip << " " << event.source << "\n";
        }
        return std::nullopt;
    });
}
