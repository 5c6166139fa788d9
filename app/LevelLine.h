#pragma once

// The level being played as one line of text, for `print-level` and for anyone reading a run:
//
//   level: world W level L phase P outcome R time-left T play S player X Z target X Z
//          gun X Z fires A B boxes N obstacles M
//
// on one line, W and L from 0, positions on the ground (x, z) and seconds with three decimals;
// a part whose object is missing reads "-" in place of its numbers. Outside a level: "level: none".

#include <string>

struct LevelView;

[[nodiscard]] std::string formatLevelLine(const LevelView& view);
