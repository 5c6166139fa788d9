/*
 * Turns the argument list into an Options or into the first error found. The loop walks the
 * arguments once: switches set a flag, options with a value take the argument after them, and
 * plain text options go through one table. Numbers are checked for range as they are read. The
 * checks on combinations run after the loop, so the order in which the options were given makes no
 * difference to them. A repeated option with a value keeps the last one.
 */
#include "app/CommandLine.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/WholeNumber.h"

namespace {

// Shorter frames round to no time at all; longer ones are no longer frames of a game.
constexpr double kShortestFrameMs = 0.1;
// Both limits are spelled out again in the usage text and in the --frame-ms error message, so all
// three places have to change together.
constexpr double kLongestFrameMs = 1000.0;

// The options whose value is any text but an empty one, kept as it is given; null for others.
std::optional<std::string>* textOption(Options& options, std::string_view flag) {
    // Member pointers let one table serve whichever Options object is passed in. A new text option
    // needs a row here, a field in Options and a line in the usage text, but no new branch in the
    // parser.
    static constexpr struct {
        std::string_view flag;
        std::optional<std::string> Options::*field;
    } kTextOptions[] = {
        {"--data-dir", &Options::dataDir}, {"--scene", &Options::scene},
        {"--world", &Options::world},      {"--screenshot", &Options::screenshot},
        {"--record", &Options::record},    {"--replay", &Options::replay},
        {"--script", &Options::script},
    };
    for (const auto& [name, field] : kTextOptions)
        if (name == flag) return &(options.*field);
    return nullptr;
}

}  // namespace

// Plain text kept by hand: defaults such as seed 1 and the 16.667 ms frame are not read from
// Options here.
std::string usageText() {
    return "usage: bullet-guard [options]\n"
           "  --help             show this text\n"
           "  --headless         run without a window, on a fixed frame duration\n"
           "  --frames N         stop after N frames\n"
           "  --frame-ms MS      length of a headless frame in milliseconds, 0.1 to 1000\n"
           "                     (default 16.667)\n"
           "  --seed N           seed of the random source (default 1)\n"
           "  --data-dir DIR     keep saves in DIR instead of the user's data directory\n"
           "  --offline          start with the network unreachable\n"
           "  --sound            play the sound on the sound device also headless or under a\n"
           "                     script, its frames then paced to real time\n"
           "  --scene SCENE      start in SCENE (a name or a build index) instead of scene 0\n"
           "  --script FILE      run scenario commands from FILE ('-' for standard input)\n"
           "  --fullscreen       fill the screen instead of a 1280x720 window\n"
           "  --verbose          in a window, print the debug lines too (they always go to\n"
           "                     bullet-guard.log in the data directory)\n"
           "  --autoplay         the game plays itself: every open level of every world, in order\n"
           "  --world W          with --autoplay, only world W (a name such as USA, or 0 to 6)\n"
           "  --screenshot FILE  after --frames N frames, write the window's picture to FILE "
           "(PNG)\n"
           "  --record FILE      write the run's start and every frame's input to FILE\n"
           "  --replay FILE      play back a recording made with --record, then print where it\n"
           "                     ended; exit code 3 when it no longer plays as recorded\n";
}

std::variant<Options, CommandLineError> parseCommandLine(int argc, const char* const* argv) {
    Options options;
    for (int i = 0; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Moves i on to the value, so the loop's own step then goes past it. The argument is taken
        // whatever it looks like: in '--frames -5' the -5 arrives here and is refused by the range
        // check, not as an unknown option.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        const auto missing = [&] { return CommandLineError{std::string(flag) + " needs a value"}; };
        // Quotes argv[i], which is the refused value only because value() has already moved i;
        // called before value(), it would quote the flag itself.
        const auto bad = [&](std::string_view what) {
            return CommandLineError{std::string(flag) + " takes " + std::string(what) + ", not '" +
                                    argv[i] + "'"};
        };

        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after --help, so a mistake later in the line is still returned as an
            // error.
            options.help = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--offline") {
            options.offline = true;
        } else if (flag == "--sound") {
            options.sound = true;
        } else if (flag == "--frames") {
            const auto text = value();
            if (!text) return missing();
            const auto frames = wholeNumber<std::int64_t>(*text);
            if (!frames || *frames < 0) return bad("a whole number of frames, 0 or more");
            options.frames = *frames;
        } else if (flag == "--frame-ms") {
            const auto text = value();
            if (!text) return missing();
            const auto ms = wholeNumber<double>(*text);
            // Written as a negated in-range test so that a NaN, which fails both comparisons,
            // would be refused too.
            if (!ms || !(*ms >= kShortestFrameMs && *ms <= kLongestFrameMs))
                return bad("a number of milliseconds from 0.1 to 1000");
            options.frameMs = *ms;
        } else if (flag == "--seed") {
            const auto text = value();
            if (!text) return missing();
            const auto seed = wholeNumber<std::uint64_t>(*text);
            if (!seed) return bad("a whole number, 0 or more");
            options.seed = *seed;
        } else if (flag == "--autoplay") {
            options.autoplay = true;
        } else if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else if (flag == "--verbose") {
            options.verbose = true;
        } else if (std::optional<std::string>* field = textOption(options, flag)) {
            const auto text = value();
            // An empty value, such as a quoted shell variable that is not set, is treated like no
            // value at all, so a text field that is set is never empty.
            if (!text || text->empty()) return missing();
            *field = std::string(*text);
        } else {
            return CommandLineError{"unknown option '" + std::string(flag) + "'"};
        }
    }
    if (options.world && !options.autoplay) {
        return CommandLineError{"--world chooses the world --autoplay plays: give --autoplay too"};
    }
    if (options.autoplay && options.script) {
        return CommandLineError{"--autoplay and --script both play the game: give one of them"};
    }
    if (options.screenshot && (!options.frames || options.headless || options.script)) {
        return CommandLineError{
            "--screenshot takes its picture after --frames N in a window: give --frames, and "
            "neither --headless nor --script (a script has its own screenshot command)"};
    }
    // The seed has no unset state, so it is compared with the one a fresh Options holds: leaving
    // --seed out and giving that same value look alike here.
    if (options.replay && (options.record || options.script || options.autoplay || options.scene ||
                           options.frames || options.seed != Options{}.seed || options.offline)) {
        return CommandLineError{
            "--replay starts as its recording did and plays all of it: give none of --record, "
            "--script, --autoplay, --scene, --frames, --seed or --offline with it"};
    }
    return options;
}
