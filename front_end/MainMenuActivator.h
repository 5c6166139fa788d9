#pragma once

// Sits on a menu screen and, each time the screen is shown, shows one object of `Presidents`
// drawn at random; the last entry is never drawn (with one entry, it is always that one).
// Hiding the screen hides them all.

#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"

class Canvas;
class GameObject;

class MainMenuActivator : public Behaviour {
public:
    Ref<Canvas> myCanvas;
    std::vector<Ref<GameObject>> Presidents;

    void onEnable() override;
    void onDisable() override;
};
