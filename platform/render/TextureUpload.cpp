/*
 * Turns a Texture's pixels into a repeating OpenGL texture with mipmaps and unblended texels.
 */
#include "platform/render/TextureUpload.h"

#include <cstdint>
#include <vector>

#include "core/TexturePixels.h"

GLuint uploadTexture(const Texture& texture) {
    const std::vector<std::uint8_t> pixels = texturePixels(texture);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Reads tightly packed rows, so GL_UNPACK_ROW_LENGTH has to be 0 here.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.size, texture.size, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    // Built from level 0, so it follows the upload; the minifying filter needs the full chain.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return name;
}
