#pragma once

// The light a frame's scene is drawn in, gathered from its draw list: the sun (a light reaching
// across the whole level), up to four point lights (muzzle flashes), and the place's sky and
// haze. It sets the uniforms the lit and shadow programs share, so every renderer of the scene
// lights it alike.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "core/DrawList.h"
#include "core/QualityLevel.h"
#include "core/SkyLook.h"
#include "platform/render/SceneProgram.h"
#include "platform/render/SceneView.h"

struct SceneLight {
    struct SkyColours {
        glm::vec3 zenith;
        glm::vec3 horizon;
    };

    glm::vec3 sun{0.0f};
    std::vector<glm::vec4> places;  // position, range
    std::vector<glm::vec3> colours;
    SkyLook air;

    [[nodiscard]] static SceneLight of(const DrawList& list);
    // Uses `program` and sets its frame uniforms for a frame seen from `view`.
    void setUniforms(const SceneProgram& program, const SceneView& view) const;
    // The sky's gradient; behind a screen with no camera, an evening backdrop instead.
    [[nodiscard]] SkyColours skyColours(const SceneView& view) const;
};

// Whether the sky's gradient is drawn behind the scene: the picture starts as the horizon's colour
// either way (a clear costs a software renderer next to nothing, a pass over the pixels much
// more). A screen with no camera keeps its backdrop at every level: it is all there is.
[[nodiscard]] inline bool drawsSky(const QualityLevel& quality, const SceneView& view) {
    return quality.sky || !view.fromCamera;
}

// Towards the sun.
[[nodiscard]] glm::vec3 sunDirection();
// Moves every point along the sun's rays down (or up) to the plane shadows are drawn on.
[[nodiscard]] glm::mat4 flattenOntoGround();
