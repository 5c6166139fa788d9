#include "platform/render/SceneTarget.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

SceneTarget::~SceneTarget() {
    release(drawn_);
    release(resolved_);
}

glm::ivec2 SceneTarget::begin(glm::ivec2 window, float resolutionScale, int samples) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::clamp(samples, 1, std::max(most, 1));
    const float scale = std::clamp(resolutionScale, 0.1f, 1.0f);
    const glm::ivec2 size =
        glm::max(glm::ivec2(glm::round(glm::vec2(window) * scale)), glm::ivec2(1));
    own_ = samples > 1 || size != window;
    window_ = window;
    if (!own_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return window;
    }
    if (size != size_ || samples != samples_) {
        size_ = size;
        samples_ = samples;
        make(drawn_, samples, true);
        if (samples > 1 && size != window) {
            make(resolved_, 1, false);
        } else {
            release(resolved_);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.framebuffer);
    return size;
}

void SceneTarget::finish(bool depth) {
    if (!own_) return;
    const glm::ivec2 window = window_;
    GLuint source = drawn_.framebuffer;
    // A multisampled picture resolves only at its own size: into the copy first, when it is to
    // be stretched.
    if (resolved_.framebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        source = resolved_.framebuffer;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, window.x, window.y, GL_COLOR_BUFFER_BIT,
                      size_ == window ? GL_NEAREST : GL_LINEAR);
    // A multisampled depth buffer cannot be stretched: canvases are then drawn without it.
    if (depth && stretched() && samples_ == 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.framebuffer);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, window.x, window.y,
                          GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneTarget::make(Framebuffer& target, int samples, bool withDepth) {
    release(target);
    const auto storage = [samples, this](GLenum format) {
        if (samples > 1) {
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
        } else {
            glRenderbufferStorage(GL_RENDERBUFFER, format, size_.x, size_.y);
        }
    };
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glGenRenderbuffers(1, &target.colour);
    glBindRenderbuffer(GL_RENDERBUFFER, target.colour);
    storage(GL_RGBA8);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.colour);
    if (withDepth) {
        glGenRenderbuffers(1, &target.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        storage(GL_DEPTH24_STENCIL8);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  target.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneTarget::release(Framebuffer& target) {
    glDeleteRenderbuffers(1, &target.depth);
    glDeleteRenderbuffers(1, &target.colour);
    glDeleteFramebuffers(1, &target.framebuffer);
    target = {};
}
