/*
 * Turns trees of canvas objects into a flat list of widget boxes in window pixels, and finds the
 * button under a point in it. Each canvas is walked parent first, boxes passing down in reference
 * units and becoming pixels only as items are added. Splitting and pressing both rely on the
 * list's order. Items hold plain pointers, so a list must not outlive the objects it was made
 * from.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/ui/Button.h"
#include "core/ui/Canvas.h"
#include "core/ui/Widget.h"

namespace {

// A rectangle in a canvas's reference units, from its bottom-left corner.
struct CanvasBox {
    glm::vec2 min;
    glm::vec2 size;
};

struct CanvasWalk {
    glm::vec2 window;
    float scale;
    const Canvas& canvas;
    std::vector<UiItem>& items;

    void visit(const GameObject& object, CanvasBox parent) {
        // Its children are reached only from here, so an inactive object hides its whole subtree.
        if (!object.activeSelf()) return;
        CanvasBox box = parent;
        // Objects without a rectangle (the canvas, grouping objects) pass their parent's on.
        for (const auto& component : object.components()) {
            const auto* widget = dynamic_cast<const Widget*>(component.get());
            if (!widget) continue;
            // The anchor is a fraction of the parent: in a 1280 x 720 box, anchor (0.5, 0) and
            // offset (0, 100) give centre (640, 100).
            const glm::vec2 centre =
                parent.min + widget->rect.anchor * parent.size + widget->rect.offset;
            box = {centre - widget->rect.size * 0.5f, widget->rect.size};
            items.push_back({widget, toPixels(box), scale, &canvas});
        }
        for (const GameObject* child : object.children()) visit(*child, box);
    }

    [[nodiscard]] PixelBox toPixels(CanvasBox box) const {
        // The upper edge becomes min: at scale 0.5 in a window 360 high, a box from y 60 to 140
        // starts at pixel 290.
        return {{box.min.x * scale, window.y - (box.min.y + box.size.y) * scale}, box.size * scale};
    }
};

void layOutMode(const Engine& engine, glm::vec2 window, CanvasRenderMode mode,
                std::vector<UiItem>& items) {
    for (const auto& object : engine.objects()) {
        if (!object->activeInHierarchy()) continue;
        const auto* canvas = object->get<Canvas>();
        if (!canvas || canvas->renderMode != mode) continue;
        const glm::vec2 reference = glm::max(canvas->referenceSize, glm::vec2(1.0f));
        // The smaller ratio fits the whole reference: 1280 x 720 in a 1600 x 720 window gives
        // scale 1 and 320 spare units of width.
        const float scale = std::min(window.x / reference.x, window.y / reference.y);
        CanvasWalk walk{window, scale, *canvas, items};
        walk.visit(*object, {{0.0f, 0.0f}, window / scale});
    }
}

const Button* owningButton(const GameObject& object) {
    if (const auto* button = object.get<Button>()) return button;
    // A caption is part of the button right above it.
    return object.parent() ? object.parent()->get<Button>() : nullptr;
}

}  // namespace

std::vector<UiItem> layOutCanvases(const Engine& engine, glm::vec2 window) {
    std::vector<UiItem> items;
    if (window.x <= 0.0f || window.y <= 0.0f) return items;
    layOutMode(engine, window, CanvasRenderMode::Camera, items);
    layOutMode(engine, window, CanvasRenderMode::Overlay, items);
    return items;
}

CanvasLayers splitByRenderMode(const std::vector<UiItem>& items) {
    const auto overlay = std::find_if(items.begin(), items.end(), [](const UiItem& item) {
        return item.canvas->renderMode == CanvasRenderMode::Overlay;
    });
    // Both spans point into `items`, which must stay alive and unchanged while they are used.
    return {{items.begin(), overlay}, {overlay, items.end()}};
}

const Button* buttonAt(const std::vector<UiItem>& items, glm::vec2 point) {
    const auto top = std::find_if(items.rbegin(), items.rend(),
                                  [point](const UiItem& item) { return item.box.contains(point); });
    return top == items.rend() ? nullptr : owningButton(top->widget->gameObject());
}
