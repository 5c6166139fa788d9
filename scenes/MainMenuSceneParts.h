#pragma once

// The pieces of the menu scene, built by MainMenuScene.cpp in drawing order.

#include <string>

#include "core/ui/Button.h"
#include "core/ui/UiRect.h"
#include "scenes/GameContent.h"

class Engine;
class GameObject;
class MainMenuScriptHandler;

// A standing figure in `colour`, its feet at the object's origin: the store's characters and the
// worlds' targets beside the main menu.
GameObject& addMenuFigure(Engine& engine, GameObject& parent, const FigureContent& character);

// A menu button: the click sound, then `operation`.
Button& addMenuButton(Engine& engine, GameObject& parent, std::string name, const UiRect& rect,
                      std::string caption, MainMenuScriptHandler& menu,
                      Button::Operation operation);
// A screen of the menu, hidden until an operation shows it.
GameObject& addMenuScreen(Engine& engine, GameObject& canvas, std::string name, std::string title);

// A dialog of the menu over whatever screen is up, hidden until an operation shows it: it darkens
// what is under it, and a framed panel `size` large in the middle holds its title and the widgets
// added to it after (placed from the middle, as on a screen).
GameObject& addMenuDialog(Engine& engine, GameObject& canvas, std::string name, std::string title,
                          glm::vec2 size);

// The character store `selectionScene` and its not-enough-coins panel.
void buildCharacterStore(Engine& engine, GameObject& canvas, MainMenuScriptHandler& menu,
                         const GameContent& content);
// The world selection screen `WorldSelection` and the level list `levelSelection`.
void buildWorldSelection(Engine& engine, GameObject& canvas, MainMenuScriptHandler& menu,
                         const GameContent& content);
void buildLevelList(Engine& engine, GameObject& canvas, MainMenuScriptHandler& menu,
                    const GameContent& content);
