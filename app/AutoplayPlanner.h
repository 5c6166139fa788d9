#pragma once

// The autoplay player's thinking, from a LevelView alone (no hints in the content): routes round
// what stops people, then the cheapest way that wins — reach the target, stand on the line of
// fire, push a box onto it — timed with the character's run and roll against the gun's earliest
// shot (or, once it is fired, against the bullet itself).

#include "app/AutoplayPlan.h"
#include "level_play/LevelView.h"

// The plan for the view as it is now. `current`, when given, is kept unless another way is
// clearly better, so the player does not waver between two that are nearly alike.
[[nodiscard]] AutoplayPlan planLevel(const LevelView& view, const AutoplayPlan* current = nullptr);

// Seconds a character of `runner` takes to cover `route` from `from`, rolling on the legs that
// are long and straight enough when `roll` is set. Where the route must end at a stop, the last
// leg keeps `stopRoom` metres free of rolls.
[[nodiscard]] float travelSeconds(const LevelView::Runner& runner, glm::vec2 from,
                                  const std::vector<glm::vec2>& route, bool roll, float stopRoom);

// The ground distance a roll's dash and the run beside it carry the character.
[[nodiscard]] float dashTravel(const LevelView::Runner& runner);
