/*
 * Puts a thumb stick and a round roll button on the screen in place of a panel of the laid-out
 * interface, and turns presses on the stick into a direction. layOut() comes first: it finds the
 * panel and sets both boxes, and without the panel nothing is pressed, painted or replaced. One
 * pointer at a time holds the stick from press() to release(), and only that pointer moves it.
 */
#include "platform/window/TouchControls.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "core/GameObject.h"
#include "core/ui/Widget.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiTheme.h"

namespace {

constexpr const char* kMovePanel = "buttons1";

}  // namespace

void TouchControls::layOut(const std::vector<UiItem>& items, glm::vec2 window) {
    const auto panel = std::find_if(items.begin(), items.end(), [](const UiItem& item) {
        return item.widget->gameObject().name() == kMovePanel;
    });
    panel_ = panel == items.end() ? nullptr : &panel->widget->gameObject();
    if (!panel_) {
        // Without this a stick that vanished under a finger would keep steering.
        holder_.reset();
        return;
    }
    stickBox_ = panel->box;
    const float side = std::min(stickBox_.size.x, stickBox_.size.y) * 0.6f;
    // Mirrors the stick: centred at x 200 in a window 1280 wide, it puts the roll button at 1080.
    const glm::vec2 rollCentre{window.x - stickBox_.centre().x, stickBox_.centre().y};
    rollBox_ = {rollCentre - glm::vec2(side / 2), glm::vec2(side)};
}

bool TouchControls::replaces(const UiItem& item) const {
    for (const GameObject* object = &item.widget->gameObject(); object; object = object->parent()) {
        if (object == panel_) return true;
    }
    return false;
}

TouchControls::Press TouchControls::press(glm::vec2 point, Pointer pointer) {
    if (!panel_) return Press::None;
    // Roll takes no hold, so a second finger can press it while the first keeps the stick.
    if (rollBox_.contains(point)) return Press::Roll;
    if (!stickBox_.contains(point) || holder_) return Press::None;
    holder_ = pointer;
    drag(point, pointer);
    return Press::Stick;
}

void TouchControls::drag(glm::vec2 point, Pointer pointer) {
    if (holder_ != pointer) return;
    const float reach = std::min(stickBox_.size.x, stickBox_.size.y) * 0.4f;
    knob_ = point - stickBox_.centre();
    // Only a vector longer than the reach is normalised, so a press on the exact centre never
    // divides by zero.
    if (glm::length(knob_) > reach) knob_ = glm::normalize(knob_) * reach;
}

void TouchControls::release(Pointer pointer) {
    if (holder_ == pointer) holder_.reset();
}

std::optional<glm::vec2> TouchControls::stick() const {
    if (!holder_) return std::nullopt;
    const float reach = std::min(stickBox_.size.x, stickBox_.size.y) * 0.4f;
    // y turns upwards, and drag()'s limit, the same reach, keeps the length within 1: with a reach
    // of 80, (0, -80) reads as (0, 1).
    return glm::vec2(knob_.x, -knob_.y) / reach;
}

void TouchControls::paint(UiPainter& painter) const {
    if (!panel_) return;
    // Twice the reach, so a fully pushed knob has its centre on the rim.
    const float base = std::min(stickBox_.size.x, stickBox_.size.y) * 0.8f;
    const glm::vec2 centre = stickBox_.centre();
    painter.box({centre - glm::vec2(base / 2), glm::vec2(base)}, {{1.0f, 1.0f, 1.0f, 0.12f},
                                                                  {1.0f, 1.0f, 1.0f, 0.2f},
                                                                  {1.0f, 1.0f, 1.0f, 0.5f},
                                                                  3.0f,
                                                                  base / 2});
    const float knob = base * 0.42f;
    // knob_ keeps its last value after a release, so it counts only while the stick is held.
    const glm::vec2 at = centre + (holder_ ? knob_ : glm::vec2(0.0f));
    painter.box({at - glm::vec2(knob / 2), glm::vec2(knob)}, {{1.0f, 1.0f, 1.0f, 0.85f},
                                                              {0.8f, 0.85f, 0.95f, 0.85f},
                                                              {0.2f, 0.25f, 0.4f, 0.6f},
                                                              2.0f,
                                                              knob / 2});
    UiPainter::BoxStyle roll = ui_theme::kButton;
    roll.radius = rollBox_.size.x / 2;
    painter.box(rollBox_, roll);
    painter.text(rollBox_, "Roll", ui_theme::kText, rollBox_.size.y * 0.3f);
}
