#pragma once

// The plainest way to draw a frame's triangles: one program, one draw call, into the window at
// its size. Shapes are moved into world space ahead of time; figures are skinned on the GPU as
// the game skins them, each vertex by two bones of one palette that holds every figure's bones;
// the shadow casters are the same triangles again, flattened onto the ground by palette entries
// of their own. Indexed, as the game's meshes are; one plain sun-lit colour per pixel: no sky,
// no textures, no canvases.

#include <epoxy/gl.h>

#include <glm/vec2.hpp>
#include <memory>

#include "platform/render/GlIndexedBuffers.h"
#include "platform/render/GlProgram.h"

class Engine;

class OneDrawBaseline {
public:
    // The engine's last frame, in a window of `window` pixels.
    OneDrawBaseline(const Engine& engine, glm::ivec2 window);
    OneDrawBaseline(const OneDrawBaseline&) = delete;
    OneDrawBaseline& operator=(const OneDrawBaseline&) = delete;

    void draw() const;
    [[nodiscard]] int triangles() const { return indexCount_ / 3; }
    [[nodiscard]] int skinnedVertices() const { return skinnedVertices_; }

private:
    glm::ivec2 window_;
    std::unique_ptr<GlProgram> program_;
    std::unique_ptr<GlIndexedBuffers> buffers_;
    GLsizei indexCount_ = 0;
    int skinnedVertices_ = 0;
};
