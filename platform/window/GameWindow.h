#pragma once

// The game's window and its OpenGL 3.3 core context (OpenGL ES 3.0 where that is what the
// platform offers), with vsync. GL functions come through libepoxy.

#include <glm/vec2.hpp>
#include <string>

class Log;
struct SDL_Window;

class GameWindow {
public:
    struct Settings {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
    };

    // When the window or its context cannot be made, one error line says why and isOpen() is
    // false: the caller runs without a window.
    GameWindow(Settings settings, Log& log);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    [[nodiscard]] bool isOpen() const { return context_ != nullptr; }
    // SDL found no display and fell back to its offscreen driver by itself: nobody would see
    // the window.
    [[nodiscard]] bool noDisplay() const;
    // Whether buffer swaps wait for the display, pacing the frames.
    [[nodiscard]] bool pacedByDisplay() const { return pacedByDisplay_; }

    [[nodiscard]] glm::ivec2 pixelSize() const;
    // Window pixels per unit of SDL's mouse coordinates (more than 1 on high-density displays).
    [[nodiscard]] glm::vec2 pixelsPerPoint() const;
    void swap();

private:
    // SDL's driver that draws into memory, for no display.
    [[nodiscard]] bool offscreen() const { return driver_ == "offscreen"; }

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string driver_;
    bool pacedByDisplay_ = false;
};
