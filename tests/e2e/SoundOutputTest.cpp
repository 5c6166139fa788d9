// The real binary heard through SDL's disk audio driver, which writes what the game plays to a
// file in real time: the menu and the first ten seconds of a level, with the recording of what
// was played where, and the file measured for music, clipping and each effect at its place.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

#include "tests/e2e/BinaryRun.h"
#include "tests/support/TempDirectory.h"

namespace {

constexpr int kRate = 44100;

struct Heard {
    std::int64_t frame;
    std::int64_t at;
    std::string kind;
    std::string clip;
};

std::vector<Heard> parseSounds(const std::string& out) {
    std::vector<Heard> sounds;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string tag;
        Heard heard;
        if (fields >> tag >> heard.frame >> heard.at >> heard.kind >> heard.clip && tag == "sound:")
            sounds.push_back(heard);
    }
    return sounds;
}

// The disk driver's file: interleaved 16-bit stereo at 44.1 kHz.
class Output {
public:
    explicit Output(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        samples_.resize(bytes.size() / 2);
        std::memcpy(samples_.data(), bytes.data(), samples_.size() * 2);
    }
    [[nodiscard]] std::int64_t frames() const { return std::ssize(samples_) / 2; }
    [[nodiscard]] int peak() const {
        int loudest = 0;
        for (std::int16_t s : samples_) loudest = std::max(loudest, std::abs(int{s}));
        return loudest;
    }
    // Mean power of the frames from `from` for `count` frames, as a fraction of full scale.
    [[nodiscard]] double power(std::int64_t from, std::int64_t count) const {
        from = std::max<std::int64_t>(from, 0);
        const std::int64_t to = std::min(from + count, frames());
        double sum = 0.0;
        for (std::int64_t i = 2 * from; i < 2 * to; ++i) {
            const double s = samples_[static_cast<std::size_t>(i)] / 32767.0;
            sum += s * s;
        }
        return to > from ? sum / static_cast<double>(2 * (to - from)) : 0.0;
    }

private:
    std::vector<std::int16_t> samples_;
};

}  // namespace

TEST(SoundOutputTest, TheMenuAndALevelSoundWithMusicUnclippedAndEachEffectWhereTheRecordingSays) {
    TempDirectory scratch;
    const auto file = scratch.path() / "heard.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // USA level 3, whose gun fires two seconds into play: the menu for two seconds, then the
    // level's first ten, with a run, a roll, the shot and the bullet into the target.
    const std::string script =
        "seconds 2\n"
        "set-pref SelectedLevel 2\n"
        "load USA\n"
        "seconds 6\n"
        "press displayTimerScript\n"
        "move 0 1\n"
        "seconds 0.6\n"
        "roll\n"
        "seconds 1\n"
        "move 0 0\n"
        "seconds 2.4\n"
        "print-sounds\n"
        "quit\n";
    const BinaryRun run = runHeadless(scratch, "--sound --script -", script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Heard> sounds = parseSounds(run.out);
    const Output output(file);
    ASSERT_GT(output.frames(), 11 * kRate) << "the disk driver wrote the run";

    std::map<std::string, int> played;
    for (const Heard& sound : sounds) ++played[sound.clip];
    for (const char* clip : {"menu_music", "music_usa", "typewriter_key", "footstep_run", "roll",
                             "gun_shot", "bullet_hit_body", "death"})
        EXPECT_GT(played[clip], 0) << clip << " was played";

    // Music from its first note to the end, never silent for half a second, never clipped.
    const auto menu = std::ranges::find(sounds, std::string("menu_music"), &Heard::clip);
    ASSERT_NE(menu, sounds.end());
    for (std::int64_t at = menu->at + kRate / 2; at + kRate / 2 <= output.frames(); at += kRate / 2)
        EXPECT_GT(output.power(at, kRate / 2), 1e-5) << "silent at " << at / double(kRate) << " s";
    EXPECT_LT(output.peak(), 32767) << "clipped";

    // The loud effects begin where the recording says: the 50 ms from their start hold several
    // times the power of the 50 ms before. The music goes on under them, and where in it a shot
    // lands follows the real-time pacing, so the 50 ms before may hold a loud bar (a shot has
    // been seen to rise less than eight times); an effect heard elsewhere than its place rises
    // by nothing. A quieter one, a footstep say, can follow a drum closely enough to rise by
    // less still, so only the loud ones are held to it.
    const std::map<std::string, double> rises{{"gun_shot", 3.0}, {"bullet_hit_body", 2.0}};
    std::int64_t lastFrame = 0;
    std::int64_t lastAt = 0;
    for (const Heard& sound : sounds) {
        EXPECT_GE(sound.frame, lastFrame);
        EXPECT_GE(sound.at, lastAt) << "the output runs on with the frames";
        lastFrame = sound.frame;
        lastAt = sound.at;
        const auto rise = rises.find(sound.clip);
        if (rise == rises.end() || sound.kind != "oneshot") continue;
        const std::int64_t window = kRate / 20;
        // A play lands in the mixer's next buffer: allow one of 1024 frames.
        const double before = output.power(sound.at - window - 1024, window);
        const double after = output.power(sound.at, window + 1024);
        EXPECT_GT(after, rise->second * before) << sound.clip << " at frame " << sound.frame << ", "
                                                << sound.at / double(kRate) << " s into the output";
    }
}
