#pragma once

// The window's picture --screenshot asks for, written once a run's last frame is drawn. A picture
// that cannot be written is one line on `errors`.

#include <iosfwd>

class GameApp;
struct Options;

// False only when a picture was asked for and could not be written.
[[nodiscard]] bool writeRequestedScreenshot(GameApp& app, const Options& options,
                                            std::ostream& errors);
