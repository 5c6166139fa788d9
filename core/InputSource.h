#pragma once

// The player's controls as the game reads them during a frame.

#include <glm/vec2.hpp>

class InputSource {
public:
    virtual ~InputSource() = default;

    // Whether the back key (Escape on a desktop) went down during the current frame.
    [[nodiscard]] virtual bool backPressed() const = 0;
    // Movement stick, each axis in [-1, 1].
    [[nodiscard]] virtual glm::vec2 move() const = 0;
    // Whether the roll control went down during the current frame.
    [[nodiscard]] virtual bool rollPressed() const = 0;
};
