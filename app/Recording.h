#pragma once

// A run written down so it can be played again: how it started (format, seed, a hash of the
// content files, the starting scene, the network, the preferences) and each frame's input, with
// a hash of the simulation's state every kHashEvery frames. The file is text a person can read
// and edit:
//
//   bullet-guard recording 1
//   seed 1
//   content 5d1c0a7e9b3f2a64
//   scene MainMenu
//   network on
//   pref consetGDPR 1
//   frames
//   16667000 0 0 press showSelectionScene
//   ...
//   hash 60 0f3e6a1b2c4d5e6f
//
// Frame lines are as FrameInputText writes them; `hash N H` follows frame N (counted from 1).
// Blank lines and lines starting with '#' are skipped.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/FrameInput.h"
#include "core/PreferenceStore.h"

struct Recording {
    static constexpr int kFormat = 1;
    static constexpr std::int64_t kHashEvery = 60;

    struct Start {
        std::uint64_t seed = 1;
        std::uint64_t contentHash = 0;
        std::string scene;
        bool networkReachable = true;
        std::vector<PreferenceStore::Entry> prefs;
    };

    Start start;
    std::vector<FrameInput> frames;
    // The state's hash after frame N.
    std::map<std::int64_t, std::uint64_t> hashes;
};

// The recording in `file`, or the one line that says why it cannot be played here: unreadable,
// not a recording, another format, other content than `contentHash`, or a broken line.
[[nodiscard]] std::variant<Recording, std::string> readRecording(const std::filesystem::path& file,
                                                                 std::uint64_t contentHash);

// A hash as the file writes it: 16 hexadecimal digits.
[[nodiscard]] std::string formatHash(std::uint64_t hash);
