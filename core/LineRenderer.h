#pragma once

// A line drawn through a list of points, in the object's own space unless `useWorldSpace` is set.

#include <cstddef>
#include <glm/vec3.hpp>
#include <vector>

#include "core/Component.h"
#include "core/ui/Colour.h"

class LineRenderer final : public Component {
public:
    std::vector<glm::vec3> points;
    bool useWorldSpace = false;
    float width = 0.05f;
    Colour colour = Colour::red();

    // Moves point `index`; an index outside the line is logged as an error and changes nothing.
    void setPosition(std::size_t index, glm::vec3 point);
    // The points in world space, where the renderer draws them.
    [[nodiscard]] std::vector<glm::vec3> worldPoints() const;
};
