#pragma once

// The game in a window on SDL's offscreen driver (Mesa's software GL, no display needed), driven
// by mouse, key and finger events as a player would, with screenshots to look at.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "core/Animator.h"
#include "core/CaptureLogSink.h"
#include "core/GameObject.h"
#include "core/ObjectLookup.h"
#include "core/Visual.h"
#include "core/ui/Button.h"
#include "core/ui/ButtonImage.h"
#include "core/ui/Canvas.h"
#include "core/ui/TextLabel.h"
#include "core/ui/UiBuilder.h"
#include "level_play/GameplayScript_Handler.h"
#include "platform/render/SceneView.h"
#include "platform/ui/ModalOverlays.h"
#include "platform/ui/UiLayout.h"
#include "tests/app/Screenshot.h"
#include "tests/support/TempDirectory.h"

inline constexpr glm::vec2 kWindow{1280.0f, 720.0f};
// Long frames: software GL takes milliseconds a frame, and the game's waits are in seconds.
inline constexpr double kFrameMs = 50.0;
// Metres above a figure's feet.
inline constexpr float kChest = 1.2f;

class WindowedGameTest : public ::testing::Test {
protected:
    // A scripted run: fixed frames, in a window, as `--script` without `--headless` runs.
    void start(const char* scene) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Options options;
        options.script = "-";
        options.frameMs = kFrameMs;
        options.dataDir = (directory.path() / "saves").string();
        options.scene = scene;
        app = std::make_unique<GameApp>(options, sink);
        ASSERT_NE(app->window(), nullptr) << "no window on the offscreen driver";
    }

    // USA's second level, started as a player starts it: its Play button, once the objective shows.
    void startPlaying() {
        start("USA");
        app->prefs().setInt("SelectedLevel", 1);
        seconds(2.0);
        // A tap on the briefing writes the rest of it; the objective opens after it.
        click(boxOf("briefing").centre());
        frames(2);
        click(boxOf("displayTimerScript").centre());
    }

    void frames(int count) { app->runFrames(count); }
    void seconds(double duration) {
        frames(static_cast<int>(std::ceil(duration * 1000.0 / kFrameMs)));
    }

    Screenshot shot(const std::string& name) {
        const auto file = directory.path() / (name + ".png");
        EXPECT_EQ(app->screenshot(file), std::nullopt);
        return Screenshot::read(file);
    }

    // A left click at `pixel`, seen by the next frame.
    void click(glm::vec2 pixel) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(pixel.x);
            event.button.y = static_cast<int>(pixel.y);
            SDL_PushEvent(&event);
        }
        frames(1);
    }

    // A finger touching, moving on or leaving the screen at `pixel`, seen by the next frame.
    void finger(Uint32 type, SDL_FingerID id, glm::vec2 pixel) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = pixel.x / kWindow.x;
        event.tfinger.y = pixel.y / kWindow.y;
        SDL_PushEvent(&event);
        frames(1);
    }

    void key(SDL_Scancode code, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = code;
        SDL_PushEvent(&event);
        frames(1);
    }

    GameObject& object(const std::string& name) {
        GameObject* found = findObject(app->engine(), name).object;
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Where the widget of the object `name` is drawn.
    PixelBox boxOf(const std::string& name) {
        for (const UiItem& item : layOutCanvases(app->engine(), kWindow)) {
            if (item.widget->gameObject().path() == object(name).path()) return item.box;
        }
        ADD_FAILURE() << name << " is not on screen";
        return {};
    }

    std::string label(const std::string& name) { return object(name).get<TextLabel>()->text; }

    // The main menu once its consent dialog is answered and its loading picture is gone.
    void startMenu() {
        start("MainMenu");
        frames(2);
        ASSERT_NE(app->dialogs().top(), nullptr);
        click(layOutDialog(*app->dialogs().top(), kWindow).buttons[0].centre());
        seconds(2.5);
    }

    // A click on the widget of the object `name`, which must be on screen.
    void clickOn(const std::string& name) { click(boxOf(name).centre()); }

    // Where the one active child figure of `parent` is drawn, `height` metres above its feet.
    glm::vec2 figureIn(const std::string& parent, float height = kChest) {
        for (const GameObject* child : object(parent).children()) {
            if (child->activeInHierarchy() && child->get<Visual>()) {
                return SceneView::of(app->engine(), kWindow.x / kWindow.y)
                    .toPixel(child->transform().position() + glm::vec3(0, height, 0), kWindow);
            }
        }
        ADD_FAILURE() << "no figure shows in " << parent;
        return {};
    }

    TempDirectory directory;
    CaptureLogSink sink;
    std::unique_ptr<GameApp> app;
};
