#pragma once

// The run in which the game plays itself: the autoplay player from launch until every level has
// been played (or --frames, a stop signal or the window's closing ends it first), a line per
// level on standard output and the summary last. Exit code 0 when every level was won, 1 when
// one was not, 2 when --world names no world.

#include <iosfwd>

class GameApp;
struct Options;

[[nodiscard]] int runAutoplay(GameApp& app, const Options& options, std::ostream& out,
                              std::ostream& errors);
