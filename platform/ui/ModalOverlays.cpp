/*
 * Lays out and paints the native dialog and the full-screen ad. The layout functions turn sizes in
 * reference units into window pixels, and the paint functions take those boxes back, recovering
 * the scale from a box of known size. A layout therefore has to come from the same dialog and the
 * current window, and a change to the panel's or close button's size must be made in both places.
 */
#include "platform/ui/ModalOverlays.h"

#include <algorithm>

#include "platform/ui/UiPainter.h"
#include "platform/ui/UiTheme.h"

namespace {

constexpr glm::vec2 kReference{1280.0f, 720.0f};

// The smaller ratio wins, so the whole reference area fits: a 1920 by 1080 window gives 1.5, and a
// 1280 by 1024 one gives 1, with spare height.
float scaleFor(glm::vec2 window) {
    return std::min(window.x / kReference.x, window.y / kReference.y);
}

// A box `size` (reference units) with its centre `offset` from the window's centre.
PixelBox centred(glm::vec2 window, float scale, glm::vec2 offset, glm::vec2 size) {
    // The box is stored by its top-left corner, hence half the scaled size taken off the centre.
    return {window * 0.5f + offset * scale - size * scale * 0.5f, size * scale};
}

const char* networkName(AdNetworkId network) {
    switch (network) {
        case AdNetworkId::Admob:
            return "AdMob";
        case AdNetworkId::Plexa:
            return "Plexa";
        case AdNetworkId::Facebook:
            return "Facebook Audience Network";
        case AdNetworkId::AdColony:
            return "AdColony";
        case AdNetworkId::Chartboost:
            return "Chartboost";
    }
    // Reached only by a value outside the enumerators listed.
    return "";
}

}  // namespace

DialogLayout layOutDialog(const Dialog& dialog, glm::vec2 window) {
    const float scale = scaleFor(window);
    DialogLayout layout;
    layout.panel = centred(window, scale, {0.0f, 0.0f}, {760.0f, 400.0f});
    layout.title = centred(window, scale, {0.0f, -140.0f}, {680.0f, 60.0f});
    layout.message = centred(window, scale, {0.0f, -30.0f}, {680.0f, 150.0f});
    const auto count = static_cast<float>(dialog.buttons.size());
    // Each button gets an equal share of 700 units less a gap of 20, at most 300 wide: two buttons
    // are 300 each, three about 213. The max avoids dividing by zero for a dialog without buttons.
    const float width = std::min(300.0f, 700.0f / std::max(count, 1.0f) - 20.0f);
    for (std::size_t i = 0; i < dialog.buttons.size(); ++i) {
        // Spreads the row evenly about the middle: two buttons sit at -160 and 160, three at about
        // -233, 0 and 233.
        const float x = (static_cast<float>(i) - (count - 1.0f) / 2.0f) * (width + 20.0f);
        layout.buttons.push_back(centred(window, scale, {x, 130.0f}, {width, 64.0f}));
    }
    return layout;
}

void paintDialog(UiPainter& painter, const Dialog& dialog, const DialogLayout& layout,
                 int hoveredButton) {
    // The panel is laid out 400 units high, so a panel of 600 pixels means a scale of 1.5.
    const float scale = layout.panel.size.y / 400.0f;
    painter.box(layout.panel, ui_theme::kPanel);
    painter.text(layout.title, dialog.title, ui_theme::kText, 40.0f * scale);
    painter.text(layout.message, dialog.message, {0.85f, 0.9f, 1.0f, 1.0f}, 26.0f * scale);
    // Indexes the layout by the dialog's buttons, so it needs at least as many boxes.
    for (std::size_t i = 0; i < dialog.buttons.size(); ++i) {
        const bool hovered = static_cast<int>(i) == hoveredButton;
        painter.box(layout.buttons[i], hovered ? ui_theme::kButtonHover : ui_theme::kButton);
        painter.text(layout.buttons[i], dialog.buttons[i].label, ui_theme::kText, 28.0f * scale);
    }
}

AdLayout layOutAd(glm::vec2 window) {
    const float scale = scaleFor(window);
    AdLayout layout;
    layout.screen = {{0.0f, 0.0f}, window};
    layout.caption = {glm::vec2(24.0f) * scale, glm::vec2(300.0f, 40.0f) * scale};
    layout.network = centred(window, scale, {0.0f, -90.0f}, {1000.0f, 110.0f});
    layout.description = centred(window, scale, {0.0f, 30.0f}, {1000.0f, 70.0f});
    layout.progress = centred(window, scale, {0.0f, 160.0f}, {600.0f, 14.0f});
    // Tied to the window's right edge, not the centred area: 96 units less its own 72 leave a
    // margin of 24, however wide the window is.
    layout.close = {{window.x - 96.0f * scale, 24.0f * scale}, glm::vec2(72.0f) * scale};
    return layout;
}

void paintAd(UiPainter& painter, const AdStage::ShownAd& ad, const AdLayout& layout,
             float watched) {
    // The close button is 72 units high, which gives the scale back.
    const float scale = layout.close.size.y / 72.0f;
    painter.box(layout.screen, ui_theme::kAdBackground);
    painter.text(layout.caption, "Advertisement", {1.0f, 1.0f, 1.0f, 0.7f}, 24.0f * scale);
    painter.text(layout.network, networkName(ad.network), ui_theme::kText, 72.0f * scale);
    painter.text(layout.description, ad.description, {1.0f, 0.85f, 0.95f, 1.0f}, 30.0f * scale);
    painter.box(layout.progress, ui_theme::kTrack);
    PixelBox done = layout.progress;
    done.size.x *= std::clamp(watched, 0.0f, 1.0f);
    // A bar less than a pixel wide is left out: at scale 1, 0.001 of 600 is 0.6.
    if (done.size.x >= 1.0f) painter.box(done, ui_theme::kTrackFill);
    painter.box(layout.close, {{0.0f, 0.0f, 0.0f, 0.55f},
                               {0.0f, 0.0f, 0.0f, 0.55f},
                               {1.0f, 1.0f, 1.0f, 0.8f},
                               2.0f,
                               layout.close.size.x / 2});
    painter.text(layout.close, "X", ui_theme::kText, 36.0f * scale);
}
