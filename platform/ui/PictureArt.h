#pragma once

// The game's pictures (GamePictures), drawn from the painter's shapes: a switch on or off over
// its button, a padlock over a dimmed level button, the shade behind a dialog and the loading
// picture's backdrop. A picture not known here is a neutral tile.

#include <string>

#include "platform/ui/UiLayout.h"

class UiPainter;

void paintPicture(UiPainter& painter, const PixelBox& where, const std::string& picture);
