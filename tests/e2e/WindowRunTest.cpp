// The real binary with its window, on SDL's offscreen driver, and where there is no display.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/e2e/BinaryRun.h"
#include "tests/support/TempDirectory.h"

// Runs the game with a window and examines its exit code, messages, pictures, log and memory. Runs
// within a test share one data directory, so saves and the log file outlast each run. The SDL
// variables are set in the test process and inherited by the game; nothing restores them
// afterwards, so a test sets or clears the ones it depends on.
class WindowRunTest : public ::testing::Test {
protected:
    BinaryRun run(const std::string& arguments, const std::string& input = "") {
        return runBinary("--data-dir " + (scratch.path() / "saves").string() + " " + arguments,
                         input, scratch.path());
    }

    TempDirectory scratch;
};

TEST_F(WindowRunTest, ScreenshotIsWrittenAfterItsFrames) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The space in the name is deliberate: the path has to be quoted in the arguments below to
    // stay one word.
    const auto file = scratch.path() / "ads test.png";
    const BinaryRun result = run("--scene AdsTest --frames 3 --screenshot '" + file.string() + "'");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const BinaryRun autoplay =
        run("--autoplay --frames 3 --screenshot " + (scratch.path() / "autoplay.png").string());
    ASSERT_EQ(autoplay.exitCode, 0) << "the game playing itself writes its picture too\n"
                                    << autoplay.err;
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 3 channels fixes the layout at three bytes a pixel whatever the PNG holds, which
    // the sampling below relies on.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "no PNG written";
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    int differing = 0;
    // Compares the red byte of every 101st pixel with that of the first: 1280 x 720 pixels give
    // about 9,125 samples, of which more than 100 must differ.
    for (int i = 3; i < width * height * 3; i += 3 * 101) differing += pixels[i] != pixels[0];
    stbi_image_free(pixels);
    EXPECT_GT(differing, 100) << "the picture is all one colour";
}

// A picture that does not reach its file to the last byte is one line and a failed run, whether
// the option or a script asked for it: a missing directory, or a device that is always full.
TEST_F(WindowRunTest, AScreenshotThatCannotBeWrittenIsOneLineAndAFailure) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Counts occurrences of the word rather than lines, so a message repeated in other wording is
    // caught too. Stepping `at` past each hit keeps the search from finding it again.
    const auto linesAbout = [](const std::string& err) {
        std::size_t count = 0;
        for (std::size_t at = 0; (at = err.find("screenshot", at)) != std::string::npos; ++at)
            ++count;
        return count;
    };
    // The two paths fail at different moments: the missing directory when the file is opened,
    // /dev/full only when bytes are written out, since it opens normally.
    for (const char* file : {"/no/such/dir/shot.png", "/dev/full"}) {
        SCOPED_TRACE(file);
        for (const char* mode : {"", "--autoplay "}) {
            SCOPED_TRACE(mode);
            const BinaryRun option =
                run(std::string(mode) + "--frames 1 --screenshot " + std::string(file));
            EXPECT_EQ(option.exitCode, 1);
            EXPECT_NE(option.err.find("bullet-guard: cannot write the screenshot " +
                                      std::string(file) + ": "),
                      std::string::npos)
                << option.err;
            EXPECT_EQ(linesAbout(option.err), 1u) << option.err;
        }

        const BinaryRun script =
            run("--script -", "frames 1\nscreenshot " + std::string(file) + "\n");
        EXPECT_EQ(script.exitCode, 2);
        EXPECT_NE(script.err.find("script line 2: cannot write the screenshot '" +
                                  std::string(file) + "': "),
                  std::string::npos)
            << script.err;
        EXPECT_EQ(linesAbout(script.err), 1u) << script.err;
    }
}

// A windowed run's console shows the game's own lines and errors; its debug lines (the level's
// dance draw, say) go to the log file in the data directory, and --verbose prints them too.
TEST_F(WindowRunTest, AWindowedRunKeepsItsDebugLinesInItsLogFile) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string shot = (scratch.path() / "shot.png").string();
    const BinaryRun quiet = run("--scene USA --frames 5 --screenshot " + shot);
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    std::ifstream file(scratch.path() / "saves" / "bullet-guard.log");
    const std::string logged((std::istreambuf_iterator<char>(file)), {});
    // Equality, not a search: a stray debug line on the console fails the test.
    EXPECT_EQ(quiet.err,
              "info: preference store " + (scratch.path() / "saves").string() + "/prefs.sqlite3\n");
    // MatchesRegex has to match the whole text, so the log holds exactly these two lines, the
    // second being the draw, a number from 0 to 4.
    EXPECT_THAT(logged, testing::MatchesRegex("info: preference store [^\n]*\ninfo: [0-4]\n"));

    const BinaryRun verbose = run("--scene USA --frames 5 --verbose --screenshot " + shot);
    EXPECT_THAT(verbose.err, testing::ContainsRegex("\ninfo: [0-4]\n"));
    const BinaryRun scripted = run("--scene USA --script -", "frames 5\n");
    EXPECT_THAT(scripted.err, testing::ContainsRegex("\ninfo: [0-4]\n")) << "scripts print all";
}

// The largest resident size of any run so far, in kilobytes.
long largestRunKilobytes() {
    // RUSAGE_CHILDREN covers children that have ended and been waited for, and its ru_maxrss is
    // the size of the largest one, not a sum. The figure can therefore only stay or rise as more
    // runs finish.
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

TEST_F(WindowRunTest, AWindowedRunKeepsItsMemoryHoweverManyFramesItDraws) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer holds freed memory back for a while: sizes say nothing";
#endif
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto playFrames = [this](int frames) {
        const BinaryRun result =
            run("--scene USA --script -", "frames " + std::to_string(frames) + "\n");
        EXPECT_EQ(result.exitCode, 0) << result.err;
    };
    // The short run goes first to set the mark. If the 600-frame run needs no more, the maximum
    // does not move and the difference is 0; up to 40 MB of growth is tolerated.
    playFrames(60);
    const long shortRun = largestRunKilobytes();
    playFrames(600);
    EXPECT_LT(largestRunKilobytes() - shortRun, 40 * 1024)
        << "ten times the frames should not take more memory";
}

TEST_F(WindowRunTest, WithoutADisplayTheGameSaysSoAndRunsHeadless) {
    // SDL_VIDEODRIVER is cleared along with the display variables because other tests in this
    // process set it, and a driver asked for by name would not exercise the fallback.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
        ::unsetenv(name);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const BinaryRun result = run("--frames 2");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(
        result.err.find("no display (SDL fell back to its offscreen driver): running headless"),
        std::string::npos)
        << result.err;
    EXPECT_EQ(result.err.find("XDG_RUNTIME_DIR"), std::string::npos)
        << "no warning from a display server nobody runs: " << result.err;
}
