#pragma once

// What covers the game and takes every press while it shows: the top native dialog, as a modal
// panel with its buttons, and a shown ad, full screen, naming its network, with a close button.
// Each is laid out once per use, so drawing and pressing agree on where things are.

#include <glm/vec2.hpp>

#include "core/NativeDialogs.h"
#include "platform/ads/AdStage.h"
#include "platform/ui/DialogLayout.h"
#include "platform/ui/UiLayout.h"

class UiPainter;

struct AdLayout {
    PixelBox screen;
    PixelBox caption;
    PixelBox network;
    PixelBox description;
    PixelBox progress;
    PixelBox close;
};

[[nodiscard]] DialogLayout layOutDialog(const Dialog& dialog, glm::vec2 window);
void paintDialog(UiPainter& painter, const Dialog& dialog, const DialogLayout& layout,
                 int hoveredButton);

[[nodiscard]] AdLayout layOutAd(glm::vec2 window);
// `watched` is the part of the ad's time that has passed, 0 to 1.
void paintAd(UiPainter& painter, const AdStage::ShownAd& ad, const AdLayout& layout, float watched);
