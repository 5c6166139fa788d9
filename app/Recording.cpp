/*
 * Loads a recorded run from a text file and checks it against the content in use. A header line
 * with the format number comes first, then start lines up to "frames", then input frames mixed
 * with hash lines. Reader remembers which part it is in and takes the start and hash lines, while
 * readRecording parses the frames itself. The first problem ends the reading, and a message naming
 * the file is returned in place of the recording.
 */
#include "app/Recording.h"

#include <cstdio>
#include <fstream>

#include "core/FrameInputText.h"
#include "core/PreferenceFormat.h"
#include "core/WholeNumber.h"

namespace {

constexpr std::string_view kMagic = "bullet-guard recording";

struct Reader {
    std::uint64_t contentHash;
    Recording recording;
    bool inFrames = false;

    // What is wrong with the line, or nothing.
    std::optional<std::string> take(const std::vector<std::string>& words) {
        const std::string& key = words.front();
        // readRecording passes on only hash lines once the frames have begun.
        if (inFrames) return key == "hash" ? takeHash(words) : std::nullopt;
        // Empty unless the line has exactly two words, so a missing or extra word falls through to
        // the error at the end.
        const auto value = [&]() -> std::optional<std::string> {
            if (words.size() != 2) return std::nullopt;
            return words[1];
        };
        Recording::Start& start = recording.start;
        if (key == "frames" && words.size() == 1) {
            inFrames = true;
        } else if (key == "seed" && value() && wholeNumber<std::uint64_t>(*value(), 10)) {
            start.seed = *wholeNumber<std::uint64_t>(*value(), 10);
        } else if (key == "content" && value() && wholeNumber<std::uint64_t>(*value(), 16)) {
            // Stored before the comparison, because readRecording looks at the stored value to
            // tell whether a content line was there.
            start.contentHash = *wholeNumber<std::uint64_t>(*value(), 16);
            if (start.contentHash != contentHash)
                return "was recorded with other content files (content " + *value() +
                       ", these are " + formatHash(contentHash) + ")";
        } else if (key == "scene" && value()) {
            start.scene = *value();
        } else if (key == "network" && value() && (*value() == "on" || *value() == "off")) {
            start.networkReachable = *value() == "on";
        } else if (key == "pref" && words.size() == 3 && parsePreference(words[2])) {
            start.prefs.push_back({words[1], *parsePreference(words[2])});
        } else {
            return "'" + key + "' is not a line of a recording's start";
        }
        return std::nullopt;
    }

    std::optional<std::string> takeHash(const std::vector<std::string>& words) {
        const auto frame =
            words.size() == 3 ? wholeNumber<std::uint64_t>(words[1], 10) : std::nullopt;
        const auto hash =
            words.size() == 3 ? wholeNumber<std::uint64_t>(words[2], 16) : std::nullopt;
        if (!frame || !hash) return "a hash line is 'hash FRAME HEX'";
        // A frame named twice keeps the later hash.
        recording.hashes[static_cast<std::int64_t>(*frame)] = *hash;
        return std::nullopt;
    }
};

}  // namespace

std::string formatHash(std::uint64_t hash) {
    // Sixteen hex digits and the terminating zero. Leading zeros are kept, so 255 becomes
    // "00000000000000ff".
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::variant<Recording, std::string> readRecording(const std::filesystem::path& file,
                                                   std::uint64_t contentHash) {
    const std::string name = file.string();
    std::error_code ignored;
    std::ifstream in(file);
    // On some platforms a directory opens as a stream without error, so it is tested for
    // separately.
    if (!in || std::filesystem::is_directory(file, ignored))
        return "cannot read the recording " + name;
    std::string line;
    const std::string expected = std::string(kMagic) + " " + std::to_string(Recording::kFormat);
    // Only the magic is compared here, so that another format gets its own message below.
    if (!std::getline(in, line) || !line.starts_with(kMagic))
        return name + " is not a Bullet Guard recording";
    if (line != expected)
        return name + " is a recording of another format ('" + line + "'); this build reads '" +
               expected + "'";

    Reader reader{contentHash, {}};
    for (int number = 2; std::getline(in, line); ++number) {
        const auto fail = [&](const std::string& problem) {
            return name + " line " + std::to_string(number) + ": " + problem;
        };
        // getline leaves the carriage return of Windows line ends in place.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto words = splitQuotedWords(line);
        if (!words) return fail("an unclosed quote or an unknown escape");
        if (words->empty() || words->front().starts_with('#')) continue;
        // Frame lines go to the parser as the raw line; the split words only serve to tell them
        // from hash lines.
        if (reader.inFrames && words->front() != "hash") {
            FrameInputParse parsed = parseFrameInput(line);
            if (!parsed.input) return fail(parsed.problem);
            reader.recording.frames.push_back(std::move(*parsed.input));
            continue;
        }
        if (auto problem = reader.take(*words)) {
            // Content from elsewhere is about the whole file, not one line.
            if (words->front() == "content") return name + " " + *problem;
            return fail(*problem);
        }
    }
    if (!reader.inFrames) return name + " has no 'frames' line: it is cut short";
    // A differing content line has already been refused, so a mismatch here means there was none.
    if (reader.recording.start.contentHash != contentHash) return name + " names no content hash";
    // A member of a local is not moved implicitly; std::move spares copying the frames.
    return std::move(reader.recording);
}
