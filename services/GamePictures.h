#pragma once

// The game's own pictures by name: scenes put them on their images and the window's painter
// draws each one. They live here so that game code can name a picture without seeing platform/.

namespace GamePictures {

// A switch that is on (the sound toggle, the chosen quality level) and one that is off.
inline constexpr const char* ToggleOn = "ui/toggle-on";
inline constexpr const char* ToggleOff = "ui/toggle-off";
// Over a level that is not open yet.
inline constexpr const char* Lock = "ui/lock";
// A gold coin, beside an amount of coins.
inline constexpr const char* Coin = "ui/coin";
// A whole screen behind a dialog: what is under it darkens.
inline constexpr const char* Shade = "ui/shade";
// A whole screen that hides everything under it (the loading picture).
inline constexpr const char* Backdrop = "ui/backdrop";

}  // namespace GamePictures
