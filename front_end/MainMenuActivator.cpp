/*
 * Enabling puts the canvas in camera mode and activates one random entry; disabling deactivates
 * the whole list, so the drawn index need not be remembered.
 */
#include "front_end/MainMenuActivator.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/ui/Canvas.h"

void MainMenuActivator::onEnable() {
    if (Canvas* canvas = myCanvas.get()) canvas->renderMode = CanvasRenderMode::Camera;
    if (Presidents.empty()) {
        log().error("the menu's activator has no objects to show");
        return;
    }
    // Three entries give range(0, 2), which draws 0 or 1.
    const int drawn = random().range(0, static_cast<int>(Presidents.size()) - 1);
    if (GameObject* shown = Presidents[static_cast<std::size_t>(drawn)].get())
        shown->setActive(true);
}

void MainMenuActivator::onDisable() {
    for (const Ref<GameObject>& president : Presidents) {
        if (GameObject* hidden = president.get()) hidden->setActive(false);
    }
}
