#pragma once

// A screenshot read back from its PNG file, and how far apart its colours are.

#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <set>
#include <vector>

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // Empty when the file cannot be read.
    [[nodiscard]] static Screenshot read(const std::filesystem::path& file) {
        Screenshot picture;
        int channels = 0;
        unsigned char* data =
            stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
        if (!data) return picture;
        picture.rgba.assign(data, data + picture.width * picture.height * 4);
        stbi_image_free(data);
        return picture;
    }

    [[nodiscard]] glm::ivec3 at(glm::vec2 pixel) const {
        const auto x =
            static_cast<std::size_t>(std::clamp(static_cast<int>(pixel.x), 0, width - 1));
        const auto y =
            static_cast<std::size_t>(std::clamp(static_cast<int>(pixel.y), 0, height - 1));
        const unsigned char* p = &rgba[(y * static_cast<std::size_t>(width) + x) * 4];
        return {p[0], p[1], p[2]};
    }
    [[nodiscard]] std::size_t colours() const {
        std::set<std::uint32_t> seen;
        for (std::size_t i = 0; i < rgba.size(); i += 4 * 97)
            seen.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
        return seen.size();
    }
};

// How far apart two colours are, summed over the channels.
inline int difference(glm::ivec3 a, glm::ivec3 b) {
    const glm::ivec3 d = glm::abs(a - b);
    return d.x + d.y + d.z;
}

// Red, green and blue summed: how bright a colour is.
inline int brightness(glm::ivec3 colour) { return colour.x + colour.y + colour.z; }
