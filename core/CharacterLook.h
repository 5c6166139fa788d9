#pragma once

// How a character looks: its build, its hair or hat, what it wears, and the colours of all of
// it. The shape (build, hair, hat, outfit) makes its mesh; the colours are given when it is
// drawn, so characters of one shape share a mesh.

#include <array>
#include <cstddef>

#include "core/Skeleton.h"
#include "core/ui/Colour.h"

enum class HairStyle { Bald, Short, Long, Spiky, Bun };
enum class Headwear { None, Cap, Helmet, Beret, TopHat, WideBrim };

// Which colour a part of the mesh is painted with.
enum class Paint { Skin, Shirt, Trousers, Shoes, Hair, Hat, EyeWhite, Dark, Lips, Accent };
inline constexpr std::size_t kPaintCount = 10;

struct CharacterShape {
    BodyBuild build;
    HairStyle hair = HairStyle::Short;
    Headwear hat = Headwear::None;
    bool longSleeves = true;
    bool tie = false;
    bool belt = false;
    bool moustache = false;

    bool operator==(const CharacterShape&) const = default;
};

struct CharacterLook {
    CharacterShape shape;
    std::array<Colour, kPaintCount> paints{};

    [[nodiscard]] Colour& operator[](Paint paint) {
        return paints[static_cast<std::size_t>(paint)];
    }
    [[nodiscard]] const Colour& operator[](Paint paint) const {
        return paints[static_cast<std::size_t>(paint)];
    }
};

// A character of the common shape in a suit of `suit`: darker trousers, skin, brown hair.
[[nodiscard]] CharacterLook plainLook(Colour suit);
