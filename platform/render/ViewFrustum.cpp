#include "platform/render/ViewFrustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

ViewFrustum::ViewFrustum(const glm::mat4& viewProjection) : everything_(false) {
    // A clip-space point is seen when -w <= x, y, z <= w: each bound, read off the matrix's rows,
    // is a plane in the world.
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[static_cast<std::size_t>(2 * axis)] = rows[3] + rows[axis];
        planes_[static_cast<std::size_t>(2 * axis + 1)] = rows[3] - rows[axis];
    }
    for (glm::vec4& plane : planes_) plane /= glm::length(glm::vec3(plane));
}

bool ViewFrustum::sees(glm::vec3 centre, float radius) const {
    if (everything_) return true;
    for (const glm::vec4& plane : planes_) {
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
}
