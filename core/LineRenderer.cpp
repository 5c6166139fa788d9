/*
 * Changes a line's points one at a time and works out where they lie in the world.
 */
#include "core/LineRenderer.h"

#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"

void LineRenderer::setPosition(std::size_t index, glm::vec3 point) {
    if (index >= points.size()) {
        engine().services().log.error("LineRenderer on " + gameObject().path() + ": no point " +
                                      std::to_string(index) + " in a line of " +
                                      std::to_string(points.size()));
        return;
    }
    points[index] = point;
}

std::vector<glm::vec3> LineRenderer::worldPoints() const {
    if (useWorldSpace) return points;
    const Transform& transform = gameObject().transform();
    std::vector<glm::vec3> world;
    world.reserve(points.size());
    for (const glm::vec3& point : points) {
        // Turned first, then moved: with the object at (5, 0, 0) and a turn taking z to x, (0, 0,
        // 1) becomes (6, 0, 0). Scale is not applied.
        world.push_back(transform.position() + transform.rotation() * point);
    }
    return world;
}
