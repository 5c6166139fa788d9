#pragma once

// Where the render yardstick draws its scene: the window's framebuffer at full size without
// anti-aliasing, else a framebuffer of its own of the size and samples the quality level asks
// for, made once, resolved and stretched onto the window by finish().

#include <epoxy/gl.h>

#include <glm/vec2.hpp>

#include "core/QualityLevel.h"

class BaselineTarget {
public:
    BaselineTarget(glm::ivec2 window, const QualityLevel& quality);
    BaselineTarget(const BaselineTarget&) = delete;
    BaselineTarget& operator=(const BaselineTarget&) = delete;
    ~BaselineTarget();

    [[nodiscard]] glm::ivec2 size() const { return size_; }
    [[nodiscard]] bool stretched() const { return size_ != window_; }
    void bind() const;
    // Onto the window, which is bound after; with `depth`, a stretched picture's depth too.
    void finish(bool depth) const;

private:
    struct Framebuffer {
        GLuint framebuffer = 0;
        GLuint colour = 0;
        GLuint depth = 0;
    };

    [[nodiscard]] Framebuffer make(int samples, bool withDepth) const;
    static void release(Framebuffer& target);

    glm::ivec2 window_;
    glm::ivec2 size_;
    int samples_;
    Framebuffer drawn_;
    Framebuffer resolved_;
};
