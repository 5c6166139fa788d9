#include "platform/ui/CanvasPainter.h"

#include <functional>

#include "core/GameObject.h"
#include "core/ui/Button.h"
#include "core/ui/ButtonImage.h"
#include "core/ui/FillImage.h"
#include "core/ui/TextLabel.h"
#include "platform/ui/UiTheme.h"

namespace {

// A named picture drawn as a tile of its own colour: pictures that swap look different.
UiPainter::BoxStyle pictureStyle(const std::string& picture) {
    const std::size_t hash = std::hash<std::string>{}(picture);
    const auto channel = [hash](int shift) {
        return 0.35f + 0.5f * static_cast<float>((hash >> shift) & 0xff) / 255.0f;
    };
    const glm::vec4 colour{channel(0), channel(8), channel(16), 1.0f};
    return {colour,
            colour * glm::vec4(0.75f, 0.75f, 0.75f, 1.0f),
            {1.0f, 1.0f, 1.0f, 0.6f},
            2.0f,
            12.0f};
}

glm::vec4 toVec4(Colour colour) { return {colour.r, colour.g, colour.b, colour.a}; }

}  // namespace

void paintCanvases(UiPainter& painter, const std::vector<UiItem>& items, glm::vec2 window,
                   const Button* hovered) {
    for (const UiItem& item : items) {
        const Widget* widget = item.widget;
        if (const auto* button = dynamic_cast<const Button*>(widget)) {
            painter.box(item.box, button == hovered ? ui_theme::kButtonHover : ui_theme::kButton);
        } else if (const auto* image = dynamic_cast<const ButtonImage*>(widget)) {
            const bool wholeScreen = item.box.size.x >= window.x && item.box.size.y >= window.y;
            painter.box(item.box, !image->picture.empty() ? pictureStyle(image->picture)
                                  : wholeScreen           ? ui_theme::kScreen
                                                          : ui_theme::kPanel);
        } else if (const auto* fill = dynamic_cast<const FillImage*>(widget)) {
            painter.ring(item.box, fill->fillAmount(), ui_theme::kSpinner, ui_theme::kSpinnerTrack);
        } else if (const auto* label = dynamic_cast<const TextLabel*>(widget)) {
            painter.text(item.box, label->text, toVec4(label->colour),
                         std::min(item.box.size.y * 0.48f, 44.0f * item.scale));
        }
    }
}
