/*
 * Each helper creates a named object under the given parent, adds one widget to it and sets its
 * rectangle. addButton also calls addLabel, so a button is two objects, the caption beneath the
 * button in the hierarchy.
 */
#include "core/ui/UiBuilder.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/ui/ButtonImage.h"
#include "core/ui/TextLabel.h"

GameObject& addPanel(Engine& engine, GameObject& parent, std::string name, const UiRect& rect) {
    GameObject& panel = engine.createObject(std::move(name), &parent);
    // The image is there to carry the rectangle; no picture is set.
    panel.add<ButtonImage>().rect = rect;
    return panel;
}

TextLabel& addLabel(Engine& engine, GameObject& parent, std::string name, const UiRect& rect,
                    std::string text) {
    auto& label = engine.createObject(std::move(name), &parent).add<TextLabel>();
    label.rect = rect;
    label.text = std::move(text);
    return label;
}

Button& addButton(Engine& engine, GameObject& parent, std::string name, const UiRect& rect,
                  std::string caption, Button::Operation operation) {
    GameObject& object = engine.createObject(std::move(name), &parent);
    auto& button = object.add<Button>();
    button.rect = rect;
    button.bind(std::move(operation));
    // Centred and given the button's own size, so the caption's box matches the button's.
    addLabel(engine, object, "label", {{0.5f, 0.5f}, {0.0f, 0.0f}, rect.size}, std::move(caption));
    return button;
}
