#pragma once

// The frame phases of the game in a window. Input: keys, mouse and touch become the same frame
// input the scripts make (the back key, the movement stick in the world's axes, the roll
// control, a press of a button by its path) or answers to what covers the game (a dialog's
// buttons, an ad's close button), resolved when they are polled. Render: the scene, the camera
// canvases into it, then the overlay canvases, the on-screen controls, the top dialog and a shown
// ad over everything. End of frame: the picture is shown.

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "core/FramePlatform.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SceneTarget.h"
#include "platform/ui/UiPainter.h"
#include "platform/window/TouchControls.h"

class AdSandbox;
class AppSystemServices;
class DialogStack;
class Engine;
class GameWindow;
class Log;
class ScriptedInput;
class ServiceActions;
union SDL_Event;
struct SDL_KeyboardEvent;

class WindowFramePlatform final : public FramePlatform {
public:
    struct Devices {
        GameWindow& window;
        // Where the devices' input goes, for the next frame.
        ScriptedInput& input;
        ServiceActions& actions;
        AdSandbox& ads;
        DialogStack& dialogs;
        // Closing the window asks it to quit.
        AppSystemServices& system;
        Log& log;
    };

    WindowFramePlatform(Devices devices, const Engine& engine);

    // Turns the device events since the last poll into the next frame's input.
    void pollDevices();

    [[nodiscard]] std::optional<std::string> apply(const FrameAction& action) override;
    void deliverAnswers(std::int64_t unscaledNanos) override;
    void render() override;
    void endFrame() override;

    // Draws the current frame again and writes it to `file` as PNG; why not, when it cannot be
    // written to the last byte (the caller reports it).
    [[nodiscard]] std::optional<std::string> screenshot(const std::filesystem::path& file);

    [[nodiscard]] SceneRenderer& scene() { return scene_; }
    [[nodiscard]] int drawCalls() const { return scene_.stats().drawCalls + ui_.drawCalls(); }

private:
    void handle(const SDL_Event& event);
    void onKey(const SDL_KeyboardEvent& key);
    void onPress(glm::vec2 point, TouchControls::Pointer pointer);
    [[nodiscard]] glm::vec2 windowSize() const;
    [[nodiscard]] glm::vec2 toPixels(int x, int y) const;
    // A finger's place, given as fractions of the window.
    [[nodiscard]] glm::vec2 fingerPixels(float x, float y) const;

    Devices devices_;
    const Engine& engine_;
    SceneRenderer scene_;
    SceneTarget sceneTarget_;
    UiPainter ui_;
    TouchControls touch_;
    // The movement keys held down.
    struct HeldKeys {
        bool left = false, right = false, up = false, down = false;
    };

    HeldKeys held_;
    glm::vec2 pointer_{-1.0f};
    // The stick position the devices last set: a script's stays until a device moves it.
    glm::vec2 deviceMove_{0.0f};
    std::int64_t realNanos_ = 0;
    std::int64_t adShownAt_ = -1;
};
