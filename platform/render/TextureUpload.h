#pragma once

// A texture made in code, put on the GPU as the scene samples it: repeating, with mipmaps,
// each texel sharp.

#include <epoxy/gl.h>

#include "core/Texture.h"

// The new texture's name, left bound to GL_TEXTURE_2D; the caller deletes it.
[[nodiscard]] GLuint uploadTexture(const Texture& texture);
