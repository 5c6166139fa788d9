#pragma once

// The sky's gradient with the sun's glow, drawn after the scene on its far plane, so that only
// the pixels the scene left empty are shaded, and only above the horizon: below it the picture
// keeps the horizon's colour it is cleared to, which the gradient starts from. Needs a current GL
// context.

#include <epoxy/gl.h>

#include "platform/render/GlProgram.h"
#include "platform/render/SceneLight.h"
#include "platform/render/SceneView.h"

class SkyPass {
public:
    SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;
    ~SkyPass();

    // Its uniforms and outline for a frame seen from `view` in `light`.
    void prepare(const SceneView& view, const SceneLight& light);
    // Those of the prepared outline: none when looking down, and then nothing is drawn.
    [[nodiscard]] int triangles() const { return corners_ > 2 ? corners_ - 2 : 0; }
    // One draw over the prepared outline, with the depth test it needs; false, drawing nothing,
    // when none of the sky is in view or nothing was prepared.
    bool draw() const;

private:
    GlProgram program_;
    GLint inverseViewProjection_, cameraPosition_, sunDirection_, zenith_, horizon_, outline_;
    GLuint emptyVertexArray_ = 0;
    GLsizei corners_ = 0;
};
