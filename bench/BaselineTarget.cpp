/*
 * Draws a scene into off-screen renderbuffers and copies it onto the window. The constructor fixes
 * the size and sample count and makes up to two framebuffers; bind() directs drawing to the first
 * and finish() carries the picture across. A framebuffer name of 0 in drawn_ or resolved_ marks a
 * stage that is not needed, and finish() branches on it. The GL context must be current for all of
 * this, destruction included.
 */
#include "bench/BaselineTarget.h"

#include <algorithm>
#include <glm/common.hpp>

// The scale is held between 0.1 and 1 and each side to at least one pixel: a 1280×720 window at
// 0.5 draws 640×360.
BaselineTarget::BaselineTarget(glm::ivec2 window, const QualityLevel& quality)
    : window_(window),
      size_(glm::max(glm::ivec2(glm::round(glm::vec2(window) *
                                           std::clamp(quality.resolutionScale, 0.1f, 1.0f))),
                     glm::ivec2(1))) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples_ = std::clamp(quality.antiAliasing, 1, std::max(most, 1));
    // drawn_ keeps name 0 here, so bind() selects the window's own framebuffer and finish()
    // returns at once.
    if (samples_ == 1 && !stretched()) return;
    drawn_ = make(samples_, true);
    // A blit from a multisampled framebuffer cannot scale, so the samples are first resolved at
    // equal size into this one, which is then stretched.
    if (samples_ > 1 && stretched()) resolved_ = make(1, false);
}

BaselineTarget::~BaselineTarget() {
    release(drawn_);
    release(resolved_);
}

void BaselineTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawn_.framebuffer); }

void BaselineTarget::finish(bool depth) const {
    if (!drawn_.framebuffer) return;
    GLuint source = drawn_.framebuffer;
    if (resolved_.framebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        source = resolved_.framebuffer;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, window_.x, window_.y, GL_COLOR_BUFFER_BIT,
                      stretched() ? GL_LINEAR : GL_NEAREST);
    // Depth and stencil may only be blitted with GL_NEAREST, hence a second blit apart from the
    // colour's.
    if (depth && stretched() && samples_ == 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.framebuffer);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, window_.x, window_.y,
                          GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

BaselineTarget::Framebuffer BaselineTarget::make(int samples, bool withDepth) const {
    Framebuffer target;
    const auto storage = [&](GLuint& renderbuffer, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format,
                                         size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    storage(target.colour, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (withDepth) storage(target.depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return target;
}

// GL ignores name 0 in deletions, so a target that was not made can be released too.
void BaselineTarget::release(Framebuffer& target) {
    glDeleteRenderbuffers(1, &target.depth);
    glDeleteRenderbuffers(1, &target.colour);
    glDeleteFramebuffers(1, &target.framebuffer);
    target = {};
}
