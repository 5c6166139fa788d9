#pragma once

// Draws the flat shapes the user interface is made of, in window pixels from the top-left corner:
// rounded boxes with a gradient and a border, icons drawn the same way, rings filled part way, and
// texts. Needs a current GL context; begin() and end() frame each batch, endFrame() the frame's
// last.

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "platform/render/GlProgram.h"
#include "platform/ui/TextTextures.h"
#include "platform/ui/UiLayout.h"

class Log;

class UiPainter {
public:
    struct BoxStyle {
        glm::vec4 top;
        glm::vec4 bottom;
        glm::vec4 border{0.0f};
        float borderWidth = 0.0f;
        float radius = 0.0f;
    };

    enum class Icon { Tick, Padlock };

    explicit UiPainter(Log& log);
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;
    ~UiPainter();

    // Window pixels of a `window`-sized window land on the whole of the bound framebuffer,
    // `target` pixels (smaller when the scene is drawn at a lower resolution).
    void begin(glm::vec2 window, glm::ivec2 target);
    // Shapes drawn from here on lie at normalised device `depth` and show only where the bound
    // depth buffer holds nothing nearer; without a depth they cover everything (the default).
    void setPlane(std::optional<float> depth);
    void box(const PixelBox& where, const BoxStyle& style);
    // `icon` as large as fits in the middle of `where`, filled and bordered as a box is (its
    // radius unused).
    void icon(const PixelBox& where, Icon icon, const BoxStyle& style);
    // A ring filled clockwise from the top up to `fill` (0 to 1).
    void ring(const PixelBox& where, float fill, glm::vec4 filled, glm::vec4 empty);
    // `text` centred in `where`, as large as `largest` pixels allows while it fits, wrapped onto
    // more lines when one is not enough, with a soft shadow.
    void text(const PixelBox& where, const std::string& text, glm::vec4 colour, float largest);
    // The same, sized and wrapped as `sizedFor` would be, so that a text growing towards it
    // keeps one size.
    void text(const PixelBox& where, const std::string& text, const std::string& sizedFor,
              glm::vec4 colour, float largest);
    void end();
    // Lets go of texts not drawn for a while; ends the frame's count of draw calls.
    void endFrame();

    // Of the last frame ended.
    [[nodiscard]] int drawCalls() const { return frameDrawCalls_; }

private:
    void useStyle(const GlProgram& program, const BoxStyle& style);
    void quad(const GlProgram& program, const PixelBox& where);
    [[nodiscard]] std::array<const GlProgram*, 5> programs() const {
        return {&boxes_, &rings_, &letters_, &ticks_, &padlocks_};
    }

    GlProgram boxes_;
    GlProgram rings_;
    GlProgram letters_;
    GlProgram ticks_;
    GlProgram padlocks_;
    TextTextures texts_;
    unsigned vertexArray_ = 0;
    int drawCalls_ = 0;
    int frameDrawCalls_ = 0;
};
