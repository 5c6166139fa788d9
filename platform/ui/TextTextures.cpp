/*
 * Renders strings with SDL_ttf into OpenGL textures and caches them by text, pixel size and wrap
 * width. get returns a cached entry or makes one and stamps it with the current frame; endFrame
 * advances that frame and drops entries left unused for too long. Fonts are opened on first use of
 * a size and kept until destruction. Making, dropping and destroying textures all need the GL
 * context current.
 */
#include "platform/ui/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "core/Log.h"

namespace {

// Tried in this order, so the bold face is used when both are installed.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
constexpr std::int64_t kKeptFrames = 60;

}  // namespace

TextTextures::TextTextures(Log& log) {
    if (TTF_Init() != 0) {
        log.error(std::string("text: SDL_ttf does not start: ") + TTF_GetError());
        return;
    }
    for (const char* file : kFontFiles) {
        // Set before the test because font() opens whatever file this names; the size opened here
        // stays cached.
        fontFile_ = file;
        if (font(24)) return;
    }
    // An empty path makes font() return null at once, so measure gives zero and get gives null
    // without trying the disk again.
    fontFile_.clear();
    log.error(std::string("text: no DejaVu Sans font (install fonts-dejavu-core); labels are not "
                          "drawn: ") +
              TTF_GetError());
}

TextTextures::~TextTextures() {
    for (const auto& [key, text] : texts_) glDeleteTextures(1, &text.texture);
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (const auto& [size, opened] : fonts_) TTF_CloseFont(opened);
    TTF_Quit();
}

TTF_Font* TextTextures::font(int pixelSize) const {
    if (fontFile_.empty()) return nullptr;
    if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    // A failure is not remembered, so the next call for this size tries again.
    if (!opened) return nullptr;
    TTF_SetFontWrappedAlign(opened, TTF_WRAPPED_ALIGN_CENTER);
    return fonts_.emplace(pixelSize, opened).first->second;
}

glm::vec2 TextTextures::measure(const std::string& text, int pixelSize) const {
    TTF_Font* sized = font(pixelSize);
    if (!sized || text.empty()) return glm::vec2(0.0f);
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(sized, text.c_str(), &width, &height);
    // The height is the font's line spacing, the same for any text of this size; only the width
    // depends on the text, taken as a single line.
    return {static_cast<float>(width), static_cast<float>(TTF_FontLineSkip(sized))};
}

// The result belongs to the cache and must not be kept past endFrame, which may erase it. Null
// means no font, an empty text or a failed rendering.
const TextTextures::Text* TextTextures::get(const std::string& text, int pixelSize, int wrapWidth) {
    TTF_Font* sized = font(pixelSize);
    if (!sized || text.empty()) return nullptr;
    Key key{text, pixelSize, wrapWidth};
    if (auto found = texts_.find(key); found != texts_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    // Colour is not part of the key: every text is rendered white, with its shape in the alpha.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = wrapWidth > 0
                                ? TTF_RenderUTF8_Blended_Wrapped(sized, text.c_str(), white,
                                                                 static_cast<Uint32>(wrapWidth))
                                : TTF_RenderUTF8_Blended(sized, text.c_str(), white);
    if (!rendered) return nullptr;
    // Bytes in red, green, blue, alpha order, whatever the machine's byte order.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!pixels) return nullptr;
    Text made;
    made.size = {static_cast<float>(pixels->w), static_cast<float>(pixels->h)};
    made.lastUsed = frame_;
    glGenTextures(1, &made.texture);
    glBindTexture(GL_TEXTURE_2D, made.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // SDL may pad its rows, so GL is told their real length in pixels: a pitch of 512 bytes is 128
    // pixels.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->w, pixels->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels->pixels);
    // This setting outlives the call and would skew later uploads of tightly packed pixels, such
    // as those in uploadTexture.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(pixels);
    return &texts_.emplace(std::move(key), made).first->second;
}

void TextTextures::endFrame() {
    ++frame_;
    std::erase_if(texts_, [this](const auto& entry) {
        // An entry last used in frame 100 is kept at 160, a difference of 60, and dropped at 161.
        if (frame_ - entry.second.lastUsed <= kKeptFrames) return false;
        // The texture goes first, since erasing the entry loses its name.
        glDeleteTextures(1, &entry.second.texture);
        return true;
    });
}
