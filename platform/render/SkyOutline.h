#pragma once

// Where on the screen the sky can show: the part whose view rays point above the horizon.

#include <glm/vec2.hpp>
#include <vector>

#include "platform/render/SceneView.h"

// The corners, in normalised device coordinates and in order round the edge, of the part of the
// screen where the rays of `view` point above the horizon: the screen's rectangle cut by one
// line, so none or three to five of them.
[[nodiscard]] std::vector<glm::vec2> skyOutline(const SceneView& view);
