#include "platform/render/SkyOutline.h"

#include <array>
#include <cstddef>
#include <glm/matrix.hpp>

std::vector<glm::vec2> skyOutline(const SceneView& view) {
    const glm::mat4 unproject = glm::inverse(view.viewProjection());
    // How far the ray through a point of the far plane climbs, in the homogeneous form the sky's
    // shader interpolates: a linear function of the point, so the line where it is 0 is straight.
    const auto climb = [&](glm::vec2 at) {
        const glm::vec4 far = unproject * glm::vec4(at, 1.0f, 1.0f);
        return far.y - view.position.y * far.w;
    };
    const std::array<glm::vec2, 4> screen{
        {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}};
    std::vector<glm::vec2> outline;
    for (std::size_t i = 0; i < screen.size(); ++i) {
        const glm::vec2 from = screen[i];
        const glm::vec2 to = screen[(i + 1) % screen.size()];
        const float atFrom = climb(from);
        const float atTo = climb(to);
        if (atFrom >= 0.0f) outline.push_back(from);
        if ((atFrom >= 0.0f) != (atTo >= 0.0f))
            outline.push_back(from + (to - from) * (atFrom / (atFrom - atTo)));
    }
    return outline;
}
