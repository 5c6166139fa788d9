#pragma once

// The look of the game's screens: one place for their colours and shapes.

#include "platform/ui/UiPainter.h"

namespace ui_theme {

inline const UiPainter::BoxStyle kPanel{{0.10f, 0.15f, 0.27f, 0.9f},
                                        {0.05f, 0.08f, 0.16f, 0.94f},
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
