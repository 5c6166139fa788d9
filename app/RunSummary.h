#pragma once

// The lines a recorded run and its replay both end with, so the two can be compared: the
// scene, the level's phase as print-phase says it, then where the player and the target stand
// ("Player: 1.250 0.000 -3.100", or "Player: missing" outside a level).

#include <glm/vec3.hpp>
#include <iosfwd>
#include <string>

class Engine;

void printRunSummary(const Engine& engine, std::ostream& out);

// A position as the scripts' `where` prints it: three decimals an axis.
[[nodiscard]] std::string positionText(glm::vec3 position);
