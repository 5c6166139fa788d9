#pragma once

// The look of the game's screens: one place for their colours and shapes.

#include "platform/ui/UiPainter.h"

namespace ui_theme {

inline const UiPainter::BoxStyle kPanel{{0.10f, 0.15f, 0.27f, 1.0f},
                                        {0.05f, 0.08f, 0.16f, 1.0f},
                                        {1.0f, 1.0f, 1.0f, 0.22f},
                                        2.0f,
                                        18.0f};
inline const UiPainter::BoxStyle kButton{{1.0f, 0.72f, 0.2f, 1.0f},
                                         {0.93f, 0.42f, 0.08f, 1.0f},
                                         {0.45f, 0.18f, 0.03f, 1.0f},
                                         3.0f,
                                         16.0f};
inline const UiPainter::BoxStyle kButtonHover{{1.0f, 0.83f, 0.4f, 1.0f},
                                              {0.99f, 0.55f, 0.16f, 1.0f},
                                              {0.55f, 0.24f, 0.05f, 1.0f},
                                              3.0f,
                                              16.0f};
// A panel that fills the screen: the scene behind stays in view, darkened towards the top where
// the screen's title is.
inline const UiPainter::BoxStyle kScreen{{0.04f, 0.07f, 0.18f, 0.7f}, {0.04f, 0.07f, 0.18f, 0.15f}};
// Behind a modal dialog or an ad: the game shows through, darkened.
inline const UiPainter::BoxStyle kScrim{{0.0f, 0.0f, 0.0f, 0.55f}, {0.0f, 0.0f, 0.0f, 0.65f}};
// Hides the whole game: the loading picture.
inline const UiPainter::BoxStyle kBackdrop{{0.09f, 0.13f, 0.3f, 1.0f}, {0.02f, 0.03f, 0.09f, 1.0f}};
// A picture the painter has no art for.
inline const UiPainter::BoxStyle kPictureTile{
    {0.55f, 0.6f, 0.68f, 1.0f}, {0.38f, 0.42f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.4f}, 2.0f, 12.0f};
// A toggle's switch, on and off, and the dimming of a button that is off. Shape sizes are set
// where they are drawn.
inline const UiPainter::BoxStyle kToggleOffVeil{
    {0.06f, 0.08f, 0.18f, 0.5f}, {0.06f, 0.08f, 0.18f, 0.5f}, glm::vec4(0.0f), 0.0f, 16.0f};
inline const UiPainter::BoxStyle kSwitchOn{
    {0.55f, 0.92f, 0.4f, 1.0f}, {0.18f, 0.62f, 0.24f, 1.0f}, {0.06f, 0.3f, 0.1f, 1.0f}, 2.0f};
inline const UiPainter::BoxStyle kSwitchOff{
    {0.0f, 0.0f, 0.0f, 0.45f}, {0.0f, 0.0f, 0.0f, 0.3f}, {1.0f, 1.0f, 1.0f, 0.45f}, 2.0f};
inline const UiPainter::BoxStyle kKnobOn{
    {1.0f, 1.0f, 1.0f, 1.0f}, {0.88f, 0.92f, 0.9f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.25f}, 1.0f};
inline const UiPainter::BoxStyle kKnobOff{
    {0.72f, 0.74f, 0.8f, 1.0f}, {0.56f, 0.58f, 0.65f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.3f}, 1.0f};
inline const UiPainter::BoxStyle kTick{{0.16f, 0.6f, 0.22f, 1.0f}, {0.1f, 0.45f, 0.16f, 1.0f}};
// A level that is not open: its button greyed, a gold padlock on a dark badge.
inline const UiPainter::BoxStyle kLockVeil{{0.2f, 0.24f, 0.34f, 0.88f},
                                           {0.1f, 0.12f, 0.2f, 0.92f},
                                           {1.0f, 1.0f, 1.0f, 0.25f},
                                           2.0f,
                                           16.0f};
inline const UiPainter::BoxStyle kLockBadge{
    {0.1f, 0.1f, 0.16f, 0.95f}, {0.05f, 0.05f, 0.1f, 0.95f}, {1.0f, 0.8f, 0.3f, 1.0f}, 2.0f};
inline const UiPainter::BoxStyle kPadlock{
    {1.0f, 0.9f, 0.5f, 1.0f}, {0.92f, 0.6f, 0.14f, 1.0f}, {0.35f, 0.2f, 0.02f, 1.0f}, 1.5f};
// A gold coin: a disc with a darker rim, and a smaller disc stamped on it.
inline const UiPainter::BoxStyle kCoin{
    {1.0f, 0.88f, 0.38f, 1.0f}, {0.9f, 0.6f, 0.12f, 1.0f}, {0.5f, 0.3f, 0.04f, 1.0f}, 3.0f};
inline const UiPainter::BoxStyle kCoinFace{
    {0.93f, 0.66f, 0.16f, 1.0f}, {1.0f, 0.85f, 0.35f, 1.0f}, {0.6f, 0.38f, 0.06f, 0.8f}, 1.5f};
inline const UiPainter::BoxStyle kAdBackground{{0.13f, 0.05f, 0.3f, 1.0f},
                                               {0.55f, 0.1f, 0.35f, 1.0f}};
inline const UiPainter::BoxStyle kTrack{
    {1.0f, 1.0f, 1.0f, 0.2f}, {1.0f, 1.0f, 1.0f, 0.2f}, glm::vec4(0.0f), 0.0f, 6.0f};
inline const UiPainter::BoxStyle kTrackFill{
    {1.0f, 0.85f, 0.3f, 1.0f}, {1.0f, 0.6f, 0.2f, 1.0f}, glm::vec4(0.0f), 0.0f, 6.0f};

inline constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kSpinner{1.0f, 0.8f, 0.25f, 1.0f};
inline constexpr glm::vec4 kSpinnerTrack{1.0f, 1.0f, 1.0f, 0.15f};

}  // namespace ui_theme
