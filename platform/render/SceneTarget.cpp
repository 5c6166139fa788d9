/*
 * Draws the scene into a picture of its own when that is to be multisampled or of another size
 * than the window, and puts it on the window afterwards. begin() picks the size and remakes the
 * framebuffers when the size or the sample count changes; the caller then draws the scene, and
 * finish() resolves it, stretches it or does nothing, going by what begin() left in own_, size_,
 * window_ and samples_. The two are therefore called in pairs, in that order, with the GL context
 * current.
 */
#include "platform/render/SceneTarget.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <string_view>

namespace {

// The corners come from the vertex number, with no vertex buffer: 0 to 3 give (-1, -1), (1, -1),
// (-1, 1) and (1, 1), the order a triangle strip needs, and vAt runs from 0 to 1 across them.
constexpr std::string_view kStretchVertex = R"(
out vec2 vAt;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 2 - 1), float(gl_VertexID & 2) - 1.0);
    vAt = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr std::string_view kStretchFragment = R"(
in vec2 vAt;
uniform sampler2D uPicture;
out vec4 fragColour;
void main() {
    fragColour = texture(uPicture, vAt);
}
)";

}  // namespace

// The context has to be current still. Names that were never made are 0, which GL ignores.
SceneTarget::~SceneTarget() {
    release(drawn_);
    release(resolved_);
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

glm::ivec2 SceneTarget::begin(glm::ivec2 window, float resolutionScale, int samples) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::clamp(samples, 1, std::max(most, 1));
    const float scale = std::clamp(resolutionScale, 0.1f, 1.0f);
    // At least a pixel each way, as a framebuffer with an attachment of no size is incomplete: a
    // 1280 by 720 window at 0.5 gives 640 by 360, a window of 0 by 0 gives 1 by 1.
    const glm::ivec2 size =
        glm::max(glm::ivec2(glm::round(glm::vec2(window) * scale)), glm::ivec2(1));
    own_ = samples > 1 || size != window;
    window_ = window;
    if (!own_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return window;
    }
    // size_ starts at zero and a picture is at least 1 by 1, so the first one asked for is made
    // here; frames that keep the size and the sample count draw into it again.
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
    // At the window's size begin() sets own_ only for more than one sample, so this picture is
    // multisampled.
    if (size_ == window) {
        // Anti-aliased at the window's size: resolved straight onto it.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, window.x, window.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    // A multisampled picture resolves only at its own size: into the copy first.
    GLuint picture = drawn_.colour;
    if (resolved_.framebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        picture = resolved_.colour;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    stretch(picture);
    // A multisampled depth buffer cannot be stretched: canvases are then drawn without it.
    if (depth && samples_ == 1) {
        // Nearest is the one filter GL takes for depth and stencil, and their format has to match
        // the window's for the copy to work.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, window.x, window.y,
                          GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws into whatever framebuffer is bound, so finish() binds the window's first. The viewport
// stays at the window's size and the depth test, stencil test, blending and culling stay off: what
// is drawn next has to set what it needs.
void SceneTarget::stretch(GLuint picture) {
    if (!stretch_) {
        stretch_ = std::make_unique<GlProgram>(kStretchVertex, kStretchFragment);
        // A core profile draws nothing without a vertex array bound, even for a shader that reads
        // no attributes.
        glGenVertexArrays(1, &emptyVertexArray_);
    }
    glViewport(0, 0, window_.x, window_.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    stretch_->use();
    // uPicture is not set here, and a sampler starts out at 0, so the picture goes on unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glBindVertexArray(emptyVertexArray_);
    // A rectangle of two triangles, which a software renderer fills faster than one triangle
    // past the window's edges.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

// Takes its size from size_, which begin() has to store first. It ends with the window's
// framebuffer bound, so begin() binds the picture's own after it.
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
    if (samples > 1) {
        glGenRenderbuffers(1, &target.colour);
        glBindRenderbuffer(GL_RENDERBUFFER, target.colour);
        storage(GL_RGBA8);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  target.colour);
    } else {
        glGenTextures(1, &target.colour);
        target.colourIsTexture = true;
        glBindTexture(GL_TEXTURE_2D, target.colour);
        // Only level 0 gets storage. The default minifying filter reads mipmaps, and would leave
        // the texture incomplete without the filters set below.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // Each pixel of the picture becomes a block of the window's: blending neighbours costs a
        // software renderer about what drawing the whole window would.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour,
                               0);
    }
    if (withDepth) {
        glGenRenderbuffers(1, &target.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
        // With the same sample count as the colour: a framebuffer whose attachments differ in it
        // is incomplete.
        storage(GL_DEPTH24_STENCIL8);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  target.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneTarget::release(Framebuffer& target) {
    glDeleteRenderbuffers(1, &target.depth);
    if (target.colourIsTexture) {
        glDeleteTextures(1, &target.colour);
    } else {
        glDeleteRenderbuffers(1, &target.colour);
    }
    glDeleteFramebuffers(1, &target.framebuffer);
    // With the names back at 0, releasing the same target again does nothing.
    target = {};
}
