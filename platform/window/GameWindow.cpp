#include "platform/window/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "core/Log.h"

namespace {

constexpr const char* kTitle = "Bullet Guard";

// Without a Wayland socket to name (neither WAYLAND_DISPLAY nor XDG_RUNTIME_DIR), trying Wayland
// cannot succeed and only makes libwayland print a warning; the other drivers are tried in SDL's
// own order. A driver the user asks for is left alone.
void skipUnreachableWayland() {
    for (const char* name : {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
        if (std::getenv(name)) return;
    }
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "wayland") continue;
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

GameWindow::GameWindow(Settings settings, Log& log) {
    skipUnreachableWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log.error(std::string("window: no video: ") + SDL_GetError());
        return;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver()) driver_ = driver;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Overlapping shadows darken the ground once.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.width, settings.height, flags);
    if (!window_) {
        log.error(std::string("window: cannot open one: ") + SDL_GetError());
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // No desktop GL 3.3: the same renderer runs on OpenGL ES 3.0.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        context_ = SDL_GL_CreateContext(window_);
    }
    if (!context_) {
        log.error(std::string("window: no OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError());
        return;
    }
    pacedByDisplay_ = SDL_GL_SetSwapInterval(1) == 0 && !offscreen();
}

GameWindow::~GameWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (!driver_.empty()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::noDisplay() const {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return offscreen() && !(asked && std::string(asked) == "offscreen");
}

glm::ivec2 GameWindow::pixelSize() const {
    glm::ivec2 size{0};
    if (window_) SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::vec2 GameWindow::pixelsPerPoint() const {
    glm::ivec2 points{0};
    if (window_) SDL_GetWindowSize(window_, &points.x, &points.y);
    if (points.x <= 0 || points.y <= 0) return glm::vec2(1.0f);
    return glm::vec2(pixelSize()) / glm::vec2(points);
}

void GameWindow::swap() {
    if (!context_) return;
    // The offscreen driver draws into a pbuffer, whose swap does nothing: unless the frame is
    // finished here, the software renderer keeps every frame's commands, and its memory grows
    // without end.
    if (offscreen()) glFinish();
    SDL_GL_SwapWindow(window_);
}
