#pragma once

// The space a view sees, as the six planes of its view-projection matrix, for leaving out what
// lies wholly outside it before the GPU transforms every vertex of it.

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

class ViewFrustum {
public:
    // Sees everything.
    ViewFrustum() = default;
    explicit ViewFrustum(const glm::mat4& viewProjection);

    // Whether any of the ball at `centre` of `radius` may be seen.
    [[nodiscard]] bool sees(glm::vec3 centre, float radius) const;

private:
    // Each inside where dot(plane.xyz, p) + plane.w >= 0, xyz of unit length.
    std::array<glm::vec4, 6> planes_{};
    bool everything_ = true;
};
