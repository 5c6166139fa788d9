#pragma once

// Marks the object the scene is heard from. Its volume is global, not per listener: see
// AudioService::setListenerVolume.

#include "core/Component.h"

class AudioListener final : public Component {};
