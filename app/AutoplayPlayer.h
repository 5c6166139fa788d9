#pragma once

// A player of our own: it plays the game from launch through frame inputs only, as a person
// would. It accepts the consent dialog, closes ads, goes through the store (keeping the chosen
// character) to a world and its level list, plays each open level in order and moves on with
// `next`; after a lost level it tries again, and after three it gives the world up. It reads the
// menus' buttons by their paths and the level through its phase and LevelView, never from which
// panel is shown. It writes a line per level and, when done, how many levels it won.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayPlan.h"
#include "core/FrameInputSource.h"
#include "level_play/LevelView.h"

class AdSandbox;
class DialogStack;

class AutoplayPlayer final : public FrameInputSource {
public:
    struct World {
        int index = 0;
        std::string name;
        int levels = 0;
    };

    struct Setup {
        // What the screen shows besides the scene: the dialogs and the ad on top.
        const DialogStack& dialogs;
        const AdSandbox& ads;
        // The worlds to play, in order.
        std::vector<World> worlds;
        std::ostream& out;
    };

    explicit AutoplayPlayer(Setup setup);

    // The frame's controls and actions; its length is left to whoever runs the frame.
    [[nodiscard]] FrameInput nextInput(const Engine& engine) override;

    // Every level has been played, or given up.
    [[nodiscard]] bool finished() const { return world_ >= setup_.worlds.size(); }
    [[nodiscard]] int levelsWon() const { return won_; }
    [[nodiscard]] int levelCount() const;
    // "autoplay: W of N levels won".
    [[nodiscard]] std::string summary() const;
    // Where it is: "USA level 3", or "done".
    [[nodiscard]] std::string whereNow() const;

private:
    void answerScreen(FrameInput& input);
    void playMenu(const Engine& engine, FrameInput& input);
    void playLevel(const Engine& engine, FrameInput& input);
    void playField(const Engine& engine, const LevelView& view, FrameInput& input);
    void endAttempt(const Engine& engine, const LevelView& view, FrameInput& input);
    // Presses the button at `path` when it is there and was not pressed a moment ago.
    bool press(const Engine& engine, const std::string& path, FrameInput& input);
    void report(const std::string& result, int coins);
    void nextWorld();

    Setup setup_;
    std::size_t world_ = 0;
    int level_ = 0;
    int attempt_ = 1;
    int won_ = 0;
    std::int64_t frame_ = 0;
    // The last press, so one is not pressed again while the game takes it up.
    std::string lastPress_;
    std::int64_t lastPressFrame_ = -1000000;
    AutoplayPlan plan_;
    std::int64_t plannedAt_ = -1000000;
    std::optional<LevelView> outcome_;
    int coinsAtStart_ = 0;
    bool inLevel_ = false;
    // A video for extra time was asked for: it is watched to its end, not closed.
    bool watchingForTime_ = false;
};
