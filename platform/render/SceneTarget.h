#pragma once

// Where the 3D scene is drawn at a quality level's resolution scale and anti-aliasing: the
// window's own framebuffer when the level asks for neither, else a framebuffer of its own,
// multisampled and smaller as asked, that finish() resolves and stretches onto the window.
// Canvases seen through the camera are drawn into it before finish(), against the scene's
// depth; overlay canvases are drawn after it, at the window's full size.

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

class SceneTarget {
public:
    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // Binds the framebuffer to draw the scene of a `window`-sized window into; returns its size.
    [[nodiscard]] glm::ivec2 begin(glm::ivec2 window, float resolutionScale, int samples);
    // Puts the picture on the window's framebuffer and binds that.
    void finish(glm::ivec2 window);

private:
    struct Framebuffer {
        GLuint framebuffer = 0;
        GLuint colour = 0;
        GLuint depth = 0;  // with the stencil
    };

    void make(Framebuffer& target, int samples, bool withDepth);
    void release(Framebuffer& target);

    Framebuffer drawn_;     // what the scene is drawn into (multisampled when asked)
    Framebuffer resolved_;  // single-sampled copy of a multisampled one, to stretch from
    glm::ivec2 size_{0};
    int samples_ = 1;
    bool own_ = false;
};
