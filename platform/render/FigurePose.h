#pragma once

// A character as the parts of its ragdoll (head, torso, arms, legs), posed in code from what it
// is doing and for how long: a figure needs no model or animation files.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

#include "core/Visual.h"

enum class FigureMotion { Idle, Run, Roll, Dance, Fall, Salute, LookAround };

// Which part of the figure's paint a part wears.
enum class FigurePaint { Body, Skin, Legs };

struct FigurePart {
    VisualShape shape;  // Sphere or Capsule, centred on the part's transform
    glm::vec3 size;
    glm::mat4 transform;  // in the figure's own space: feet at the origin, facing +z
    FigurePaint paint;
};

// The motion an animation state shows, by the words in its name ("Run", "Death_Fall", "Dance2");
// an empty or unknown name stands idle.
[[nodiscard]] FigureMotion motionForState(std::string_view state);

// The parts of a figure `width` wide and `height` tall, `seconds` into `motion`.
[[nodiscard]] std::vector<FigurePart> poseFigure(float width, float height, FigureMotion motion,
                                                 float seconds);
