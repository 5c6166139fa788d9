/*
 * Paints laid-out widgets in list order, so later items cover earlier ones. Both entry points hand
 * each item to paintItem, which picks the drawing by the widget's dynamic type. They differ in the
 * painter's plane: paintCanvases clears it, while paintCameraCanvases sets one per canvas and
 * clears it at the end.
 */
#include "platform/ui/CanvasPainter.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/ui/Button.h"
#include "core/ui/ButtonImage.h"
#include "core/ui/Canvas.h"
#include "core/ui/FillImage.h"
#include "core/ui/TextLabel.h"
#include "platform/render/SceneView.h"
#include "platform/ui/PictureArt.h"
#include "platform/ui/UiTheme.h"

namespace {

// A widget of none of the four types tested paints nothing.
void paintItem(UiPainter& painter, const UiItem& item, glm::vec2 window, const Button* hovered) {
    const Widget* widget = item.widget;
    if (const auto* button = dynamic_cast<const Button*>(widget)) {
        // Leaves only this button's box out; its caption is an item of its own and is still
        // painted.
        if (!button->drawn) return;
        painter.box(item.box, button == hovered ? ui_theme::kButtonHover : ui_theme::kButton);
    } else if (const auto* image = dynamic_cast<const ButtonImage*>(widget)) {
        if (!image->picture.empty()) {
            paintPicture(painter, item.box, image->picture);
        } else {
            const bool wholeScreen = item.box.size.x >= window.x && item.box.size.y >= window.y;
            painter.box(item.box, wholeScreen ? ui_theme::kScreen : ui_theme::kPanel);
        }
    } else if (const auto* fill = dynamic_cast<const FillImage*>(widget)) {
        painter.ring(item.box, fill->fillAmount(), ui_theme::kSpinner, ui_theme::kSpinnerTrack);
    } else if (const auto* label = dynamic_cast<const TextLabel*>(widget)) {
        // Kept clear of the sides: a caption fills its button's rectangle.
        const float margin = std::min(10.0f * item.scale, item.box.size.x / 8);
        // The margin is taken off both sides. At scale 1 a box 200 wide loses 10 at each end,
        // while one 40 wide loses only 40 / 8 = 5, so narrow boxes keep three quarters of their
        // width.
        const PixelBox inside{item.box.min + glm::vec2(margin, 0.0f),
                              item.box.size - glm::vec2(2 * margin, 0.0f)};
        // Only a text on its way to `sizedFor` is sized for it.
        const std::string& sizedFor =
            label->sizedFor.starts_with(label->text) ? label->sizedFor : label->text;
        // The text height follows the box up to a cap: at scale 1 a box 50 high gives 24, and from
        // about 92 high it stays at 44.
        painter.text(inside, label->text, sizedFor, toVec4(label->colour),
                     std::min(item.box.size.y * 0.48f, 44.0f * item.scale));
    }
}

// The normalised device depth of a plane `distance` ahead of the view, square to it.
float planeDepth(const SceneView& view, float distance) {
    // Keeps the point between the near and far planes, so a distance outside them still gives a
    // depth within the range. View space here has positive z ahead.
    const float ahead = std::clamp(distance, SceneView::kNear, SceneView::kFar);
    const glm::vec4 clip = view.projection * glm::vec4(0.0f, 0.0f, ahead, 1.0f);
    return std::clamp(clip.z / clip.w, -1.0f, 1.0f);
}

}  // namespace

void paintCanvases(UiPainter& painter, std::span<const UiItem> items, glm::vec2 window,
                   const Button* hovered) {
    painter.setPlane(std::nullopt);
    for (const UiItem& item : items) paintItem(painter, item, window, hovered);
}

void paintCameraCanvases(UiPainter& painter, std::span<const UiItem> items, const SceneView& view,
                         glm::vec2 window, const Button* hovered) {
    // No canvas yet, so the first item sets its plane. After that the plane is worked out again
    // only where the canvas changes from one item to the next.
    const Canvas* canvas = nullptr;
    for (const UiItem& item : items) {
        if (item.canvas != canvas) {
            canvas = item.canvas;
            painter.setPlane(planeDepth(view, canvas->planeDistance));
        }
        paintItem(painter, item, window, hovered);
    }
    // Later painting with the same painter must not inherit the last canvas's depth.
    painter.setPlane(std::nullopt);
}
