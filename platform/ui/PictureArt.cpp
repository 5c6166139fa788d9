/*
 * Draws each named picture from boxes and icons scaled to the rectangle it is given. paintPicture
 * compares the name with the known ones and calls a helper for the switch, padlock and coin; the
 * rest are a single box in a theme style. Layers go from back to front, so the order of the calls
 * within a helper matters.
 */
#include "platform/ui/PictureArt.h"

#include <algorithm>

#include "platform/ui/UiPainter.h"
#include "platform/ui/UiTheme.h"
#include "services/GamePictures.h"

namespace {

// A box `size` with its centre at `centre`.
PixelBox around(glm::vec2 centre, glm::vec2 size) { return {centre - size * 0.5f, size}; }

// Works on its own copy, so the shared theme style keeps its radius.
UiPainter::BoxStyle rounded(UiPainter::BoxStyle style, float radius) {
    style.radius = radius;
    return style;
}

// A sliding switch at the right end of its button; off, the button itself dims.
void paintToggle(UiPainter& painter, const PixelBox& where, bool on) {
    // Every measure of the switch comes from the button's height, so its shape stays the same on a
    // button of any width.
    const float height = where.size.y;
    // Painted before the switch, which would otherwise be dimmed as well.
    if (!on) painter.box(where, ui_theme::kToggleOffVeil);
    const glm::vec2 track{0.95f * height, 0.5f * height};
    const glm::vec2 trackCentre{where.min.x + where.size.x - 0.22f * height - track.x / 2,
                                where.centre().y};
    painter.box(around(trackCentre, track),
                rounded(on ? ui_theme::kSwitchOn : ui_theme::kSwitchOff, track.y / 2));
    // For a button 60 high the track is 57 by 30, the knob 24 and the travel 13.5 to either side
    // of the middle. That leaves a gap of 3 between knob and track at the end as well as above and
    // below.
    const float knob = track.y - 6.0f;
    const float travel = (track.x - track.y) / 2;
    const PixelBox knobBox =
        around(trackCentre + glm::vec2(on ? travel : -travel, 0.0f), glm::vec2(knob));
    painter.box(knobBox, rounded(on ? ui_theme::kKnobOn : ui_theme::kKnobOff, knob / 2));
    if (on) painter.icon(knobBox, UiPainter::Icon::Tick, ui_theme::kTick);
}

// The level button greyed out, with a padlock badge on its top-right corner, clear of the level's
// number in the middle.
void paintLock(UiPainter& painter, const PixelBox& where) {
    painter.box(where, ui_theme::kLockVeil);
    // Sized by the shorter side, so the badge stays round. On a 100 by 100 button it is 42 across
    // and centred at (84, 16), so it reaches 5 past the top and right edges.
    const float badge = 0.42f * std::min(where.size.x, where.size.y);
    const glm::vec2 centre = where.min + where.size * glm::vec2(0.84f, 0.16f);
    painter.box(around(centre, glm::vec2(badge)), rounded(ui_theme::kLockBadge, badge / 2));
    painter.icon(around(centre, glm::vec2(badge * 0.78f)), UiPainter::Icon::Padlock,
                 ui_theme::kPadlock);
}

void paintCoin(UiPainter& painter, const PixelBox& where) {
    // The shorter side keeps the coin a circle in an oblong box: in one of 100 by 40 the disc is
    // 40 across and its face 24.8.
    const float side = std::min(where.size.x, where.size.y);
    const glm::vec2 centre = where.centre();
    painter.box(around(centre, glm::vec2(side)), rounded(ui_theme::kCoin, side / 2));
    const float face = side * 0.62f;
    painter.box(around(centre, glm::vec2(face)), rounded(ui_theme::kCoinFace, face / 2));
}

}  // namespace

void paintPicture(UiPainter& painter, const PixelBox& where, const std::string& picture) {
    // Both names share one drawing, and the second comparison tells it which state to show.
    if (picture == GamePictures::ToggleOn || picture == GamePictures::ToggleOff) {
        paintToggle(painter, where, picture == GamePictures::ToggleOn);
    } else if (picture == GamePictures::Lock) {
        paintLock(painter, where);
    } else if (picture == GamePictures::Coin) {
        paintCoin(painter, where);
    } else if (picture == GamePictures::Shade) {
        painter.box(where, ui_theme::kScrim);
    } else if (picture == GamePictures::Backdrop) {
        painter.box(where, ui_theme::kBackdrop);
    } else {
        painter.box(where, ui_theme::kPictureTile);
    }
}
