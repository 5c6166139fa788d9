#pragma once

// What a source was asked to play, as short lines tests can compare:
// "play <clip>" with " loop" and/or " cut" (it cut off a sound), "oneshot <clip>", "stop".

#include <string>
#include <string_view>
#include <vector>

#include "core/RecordingAudioService.h"

inline std::vector<std::string> audioEvents(const RecordingAudioService& audio,
                                            std::string_view source) {
    using Kind = RecordingAudioService::Kind;
    std::vector<std::string> lines;
    for (const auto& event : audio.eventsOf(source)) {
        switch (event.kind) {
            case Kind::Play:
                lines.push_back("play " + event.clip + (event.loop ? " loop" : "") +
                                (event.cutOff ? " cut" : ""));
                break;
            case Kind::OneShot:
                lines.push_back("oneshot " + event.clip);
                break;
            case Kind::Stop:
                lines.push_back("stop");
                break;
        }
    }
    return lines;
}
