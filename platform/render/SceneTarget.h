#pragma once

// Where the 3D scene is drawn at a quality level's resolution scale and anti-aliasing: the
// window's own framebuffer when the level asks for neither, else a framebuffer of its own,
// multisampled and smaller as asked, that finish() resolves and stretches onto the window. The
// stretch is one textured rectangle over the window: a software renderer draws that several
// times faster than it blits with scaling.
// Canvases are drawn at the window's size whatever the scene's: those seen through the camera
// go into the scene's picture before finish() when it has the window's size, and onto the window
// after it, against the scene's depth stretched with the picture, when it is smaller; overlay
// canvases come after finish(), over everything.

#include <epoxy/gl.h>

#include <glm/vec2.hpp>
#include <memory>

#include "platform/render/GlProgram.h"

class SceneTarget {
public:
    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // Binds the framebuffer to draw the scene of a `window`-sized window into; returns its size.
    [[nodiscard]] glm::ivec2 begin(glm::ivec2 window, float resolutionScale, int samples);
    // Whether the picture begin() bound is smaller than the window, to be stretched onto it.
    [[nodiscard]] bool stretched() const { return own_ && size_ != window_; }
    // Puts the picture on the window's framebuffer and binds that; with `depth`, a stretched
    // picture's depth too, for camera canvases to be drawn against at the window's size.
    void finish(bool depth);

private:
    struct Framebuffer {
        GLuint framebuffer = 0;
        GLuint colour = 0;  // a renderbuffer when multisampled, else a texture to stretch
        GLuint depth = 0;   // with the stencil
        bool colourIsTexture = false;
    };

    void make(Framebuffer& target, int samples, bool withDepth);
    void release(Framebuffer& target);
    // Draws the single-sampled `picture` over the whole window's framebuffer.
    void stretch(GLuint picture);

    Framebuffer drawn_;     // what the scene is drawn into (multisampled when asked)
    Framebuffer resolved_;  // single-sampled copy of a multisampled one, to stretch from
    glm::ivec2 size_{0};
    glm::ivec2 window_{0};
    int samples_ = 1;
    bool own_ = false;
    // Made the first time a picture is stretched.
    std::unique_ptr<GlProgram> stretch_;
    GLuint emptyVertexArray_ = 0;
};
