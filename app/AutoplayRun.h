#pragma once

// The run in which the game plays itself: the autoplay player from launch until every level has
// been played (or --frames, a stop signal or the window's closing ends it first), a line per
// level on standard output and the summary last, then the window's picture if --screenshot asks.
// Exit code 1 when a level was lost for good or stuck or the picture could not be written, 2 when
// --world names no world, else 0.

#include <iosfwd>

class GameApp;
struct Options;

[[nodiscard]] int runAutoplay(GameApp& app, const Options& options, std::ostream& out,
                              std::ostream& errors);
