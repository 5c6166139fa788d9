/*
 * Lets an AutoplayPlayer drive the app frame by frame through the chosen worlds and turns the
 * result into an exit code. The loop ends when the player is done, the app is asked to quit, the
 * frame limit is reached or the place stops changing. The code is 2 when no world matches, 1 for a
 * lost level, a stuck run or a failed screenshot, and 0 otherwise.
 */
#include "app/AutoplayRun.h"

#include <optional>
#include <ostream>

#include "app/AutoplayPlayer.h"
#include "app/GameApp.h"
#include "app/Options.h"
#include "app/RequestedScreenshot.h"
#include "core/WholeNumber.h"
#include "scenes/GameContent.h"

namespace {

constexpr int kBadUsage = 2;
// A level that takes longer than this many seconds of frames is stuck: the run ends.
constexpr double kLongestLevelSeconds = 300.0;

// Every world of the content, or the one `wanted` names (by name or number).
std::optional<std::vector<AutoplayPlayer::World>> worldsToPlay(
    const GameContent& content, const std::optional<std::string>& wanted) {
    std::vector<AutoplayPlayer::World> worlds;
    const auto& all = content.worlds.worlds;
    // Text that reads as a whole number is compared with the zero-based position only, not with
    // names: "1" picks the second world.
    const std::optional<int> number = wanted ? wholeNumber<int>(*wanted) : std::nullopt;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int index = static_cast<int>(i);
        if (wanted && !(number ? *number == index : all[i].name == *wanted)) continue;
        worlds.push_back({index, all[i].name, static_cast<int>(all[i].levels.size())});
    }
    if (worlds.empty()) return std::nullopt;
    return worlds;
}

}  // namespace

int runAutoplay(GameApp& app, const Options& options, std::ostream& out, std::ostream& errors) {
    const auto worlds = worldsToPlay(app.content(), options.world);
    if (!worlds) {
        errors << "bullet-guard: no world '" << options.world.value_or("") << "' to play\n";
        return kBadUsage;
    }
    AutoplayPlayer player({app.dialogs(), app.ads(), *worlds, out});
    app.setPlayer(&player);
    // At 20,000,000 ns a frame this gives 15,000 frames.
    const auto framesPerLevel = static_cast<std::int64_t>(kLongestLevelSeconds * 1e9 /
                                                          static_cast<double>(app.frameNanos()));
    std::string place = player.whereNow();
    std::int64_t placeSince = 0;
    bool stuck = false;
    for (std::int64_t frame = 0;
         !player.finished() && !app.quitRequested() && (!options.frames || frame < *options.frames);
         ++frame) {
        app.runFrame();
        // The place names world and level but not the attempt, so the menus before a level and all
        // its tries share one limit.
        if (player.whereNow() != place) {
            place = player.whereNow();
            placeSince = frame;
        } else if (frame - placeSince > framesPerLevel) {
            out << "autoplay: stuck at " << place << "\n";
            stuck = true;
            break;
        }
    }
    out << player.summary() << "\n";
    // The player is a local of this function, so the app must let go of it before the return.
    app.setPlayer(nullptr);
    const bool pictured = writeRequestedScreenshot(app, options, errors);
    app.quit();
    // Stopped before the end (--frames, a signal, the window closed), it has lost nothing yet.
    const bool lost = stuck || (player.finished() && player.levelsWon() < player.levelCount());
    return lost || !pictured ? 1 : 0;
}
