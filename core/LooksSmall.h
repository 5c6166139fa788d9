#pragma once

// Whether something looks small on the screen: a coarse copy of its mesh shows all a player can
// see of it, so the renderer draws that instead of the whole one.

#include <glm/vec3.hpp>

#include "core/DrawList.h"

// Whether something `size` metres across (or tall) around `centre` fills less than a sixth of
// the picture's height seen through `camera`.
[[nodiscard]] bool looksSmall(const DrawCamera& camera, glm::vec3 centre, float size);
