#pragma once

// The scene's sky and haze: the renderer draws the sky and fades distant things with it. One
// per scene; a scene without one keeps a clear midday sky.

#include "core/Component.h"
#include "core/SkyLook.h"

class Sky final : public Component {
public:
    SkyLook look;
};
