// A run written down with --record plays back with --replay to the same end, headless or from a
// window; an edited or foreign recording is caught.

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/BinaryRun.h"
#include "tests/support/TempDirectory.h"

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file);
    for (const std::string& line : lines) out << line << "\n";
}

// The summary a recorded run ends with: its last five lines.
std::string summaryOf(const std::string& out) {
    std::size_t start = out.size();
    for (int lines = 0; lines < 5 && start > 0; lines += out[--start] == '\n') {
    }
    return out.substr(start == 0 ? 0 : start + 1);
}

class RecordReplayTest : public ::testing::Test {
protected:
    // The scripted win of USA's second level, recorded.
    BinaryRun recordWin() {
        std::ifstream script(std::string(BULLET_GUARD_E2E_SCRIPTS) + "/run_to_target.txt");
        const std::string commands{std::istreambuf_iterator<char>(script), {}};
        return runHeadless(scratch, "--record " + recording.string() + " --script -", commands);
    }

    BinaryRun replay(const std::filesystem::path& file) {
        return runBinary("--headless --data-dir " + (scratch.path() / "other").string() +
                             " --replay " + file.string(),
                         "", scratch.path());
    }

    TempDirectory scratch;
    std::filesystem::path recording = scratch.path() / "win.rec";
};

}  // namespace

TEST_F(RecordReplayTest, AReplayEndsAsItsScriptedWinDid) {
    const BinaryRun recorded = recordWin();
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    EXPECT_THAT(recorded.out, HasSubstr("completeScreen: active\n"));
    const std::string summary = summaryOf(recorded.out);
    EXPECT_THAT(summary, StartsWith("scene: USA\nphase: won\nPlayer: "));

    const BinaryRun replayed = replay(recording);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, summary);
}

TEST_F(RecordReplayTest, AnEditedInputLineStopsTheReplayAtTheFirstFrameThatDiffers) {
    ASSERT_EQ(recordWin().exitCode, 0);
    std::vector<std::string> lines = linesOf(recording);
    // Frame 130 runs the other way: the state after frame 180 is the first to differ.
    auto line = std::ranges::find(lines, "frames");
    for (int frame = 0; frame < 130; ++line) frame += !line[1].starts_with("hash");
    ASSERT_THAT(*line, StartsWith("16667000 -0.67 -0.74"));
    *line = "16667000 0.67 0.74";
    const auto edited = scratch.path() / "edited.rec";
    writeLines(edited, lines);

    const BinaryRun replayed = replay(edited);
    EXPECT_EQ(replayed.exitCode, 3);
    EXPECT_EQ(replayed.out, "");
    EXPECT_THAT(replayed.err,
                EndsWith("bullet-guard: the replay differs from its recording at frame 180\n"));
}

// A recording from other content or another format, or a broken one, is refused before
// anything plays.
TEST_F(RecordReplayTest, ARecordingFromElsewhereIsRefusedWithOneLine) {
    ASSERT_EQ(recordWin().exitCode, 0);
    const std::vector<std::string> lines = linesOf(recording);
    ASSERT_EQ(lines[6].substr(0, 8), "16667000");
    const struct {
        std::size_t line;
        std::string replacement;
        std::string problem;
    } cases[] = {
        {2, "content 0123456789abcdef",
         "was recorded with other content files (content 0123456789abcdef, these are "},
        {0, "bullet-guard recording 2", "is a recording of another format"},
        {0, "a shopping list", "is not a Bullet Guard recording"},
        {6, "16667000 2 0", "line 7: the stick is two numbers from -1 to 1, not '2 0'"},
    };
    for (const auto& [line, replacement, problem] : cases) {
        std::vector<std::string> changed = lines;
        changed[line] = replacement;
        const auto file = scratch.path() / "foreign.rec";
        writeLines(file, changed);
        const BinaryRun replayed = replay(file);
        EXPECT_EQ(replayed.exitCode, 2) << replacement;
        EXPECT_THAT(replayed.err, StartsWith("bullet-guard: " + file.string() + " " + problem))
            << replacement;
        EXPECT_EQ(std::ranges::count(replayed.err, '\n'), 1) << replayed.err;
    }
}

// Frames in a window last as long as the wall clock says; the recording keeps those lengths,
// so a headless replay ends in the same place.
TEST_F(RecordReplayTest, AWindowedRecordingReplaysHeadlessToTheSameEnd) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const BinaryRun recorded =
        runBinary("--data-dir " + (scratch.path() / "saves").string() +
                      " --scene USA --frames 100 " + "--screenshot " +
                      (scratch.path() / "shot.png").string() + " --record " + recording.string(),
                  "", scratch.path());
    ::unsetenv("SDL_VIDEODRIVER");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    ASSERT_THAT(recorded.out, StartsWith("scene: USA\n"));

    const BinaryRun replayed = replay(recording);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, recorded.out);
}
