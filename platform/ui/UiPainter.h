#pragma once

// Draws the flat shapes the user interface is made of, in window pixels from the top-left corner:
// rounded boxes with a gradient and a border, rings filled part way, and texts. Needs a current GL
// context; begin() and end() frame each batch.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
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

    explicit UiPainter(Log& log);
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;
    ~UiPainter();

    void begin(glm::ivec2 window);
    void box(const PixelBox& where, const BoxStyle& style);
    // A ring filled clockwise from the top up to `fill` (0 to 1).
    void ring(const PixelBox& where, float fill, glm::vec4 filled, glm::vec4 empty);
    // `text` centred in `where`, as large as `largest` pixels allows while it fits, wrapped onto
    // more lines when one is not enough, with a soft shadow.
    void text(const PixelBox& where, const std::string& text, glm::vec4 colour, float largest);
    void end();

    [[nodiscard]] int drawCalls() const { return drawCalls_; }

private:
    void quad(const GlProgram& program, const PixelBox& where);

    GlProgram boxes_;
    GlProgram rings_;
    GlProgram letters_;
    TextTextures texts_;
    unsigned vertexArray_ = 0;
    int drawCalls_ = 0;
};
