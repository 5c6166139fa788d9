#pragma once

// Label texts turned into textures with SDL2_ttf in DejaVu Sans Bold, white, to be tinted when
// drawn. A text is rendered once and kept while it is drawn; one not drawn for a second is let
// go (a countdown makes a new text every frame).

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <tuple>

class Log;
typedef struct _TTF_Font TTF_Font;

class TextTextures {
public:
    struct Text {
        GLuint texture = 0;
        glm::vec2 size{0.0f};
        std::int64_t lastUsed = 0;
    };

    // Without the font (an error line says so) labels are not drawn; the game goes on.
    explicit TextTextures(Log& log);
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;
    ~TextTextures();

    // Width and line height of `text` on one line at `pixelSize`.
    [[nodiscard]] glm::vec2 measure(const std::string& text, int pixelSize) const;
    // The text wrapped at `wrapWidth` pixels (0: one line); nullptr for an empty text or no font.
    [[nodiscard]] const Text* get(const std::string& text, int pixelSize, int wrapWidth);
    // Lets go of texts not drawn for a while; once a frame.
    void endFrame();

private:
    using Key = std::tuple<std::string, int, int>;

    // One font a size: changing a font's size throws its glyphs away.
    [[nodiscard]] TTF_Font* font(int pixelSize) const;

    std::string fontFile_;
    mutable std::map<int, TTF_Font*> fonts_;
    std::map<Key, Text> texts_;
    std::int64_t frame_ = 0;
};
