/*
 * Turns the JSON object describing a character into a CharacterLook. readCharacterLook starts from
 * a plain look and lays each field it finds over it through readIfPresent, leaving type and range
 * checks to ContentValue. Words become enum values by lookup in the tables, and the entries of
 * "colours" go through readColour.
 */
#include "scenes/CharacterLookReader.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

namespace {

using Value = ContentValue<nlohmann::json>;

// Compares whole words, capitals included: "cap" is found, "Cap" is not. An unknown word gives
// nullopt, so refusing it is left to the caller.
template <class T, std::size_t N>
std::optional<T> named(const std::array<std::pair<std::string_view, T>, N>& table,
                       std::string_view word) {
    for (const auto& [name, value] : table) {
        if (name == word) return value;
    }
    return std::nullopt;
}

// The accepted words are spelled out again in the message readCharacterLook passes for "hair"; a
// new style needs both places, and the same goes for kHats.
constexpr std::array<std::pair<std::string_view, HairStyle>, 5> kHair{{{"bald", HairStyle::Bald},
                                                                       {"short", HairStyle::Short},
                                                                       {"long", HairStyle::Long},
                                                                       {"spiky", HairStyle::Spiky},
                                                                       {"bun", HairStyle::Bun}}};
constexpr std::array<std::pair<std::string_view, Headwear>, 6> kHats{
    {{"none", Headwear::None},
     {"cap", Headwear::Cap},
     {"helmet", Headwear::Helmet},
     {"beret", Headwear::Beret},
     {"top hat", Headwear::TopHat},
     {"wide brim", Headwear::WideBrim}}};
// Sized by kPaintCount: extra rows do not compile, but too few would leave entries with an empty
// name that the colours loop still looks up.
constexpr std::array<std::pair<std::string_view, Paint>, kPaintCount> kPaints{
    {{"skin", Paint::Skin},
     {"shirt", Paint::Shirt},
     {"trousers", Paint::Trousers},
     {"shoes", Paint::Shoes},
     {"hair", Paint::Hair},
     {"hat", Paint::Hat},
     {"eyes", Paint::EyeWhite},
     {"pupils", Paint::Dark},
     {"lips", Paint::Lips},
     {"accent", Paint::Accent}}};

void readIfPresent(const Value& value, std::string_view key, auto&& read) {
    if (const std::optional<Value> found = value.find(key)) read(*found);
}

}  // namespace

Colour readColour(const Value& value) {
    const auto rgb =
        value.list("numbers", [](const Value& part) { return part.numberFrom(0.0f, 1.0f); });
    // The indexing below relies on fail() not returning; a list of two numbers must never reach
    // rgb[2].
    if (rgb.size() != 3) value.fail("three numbers (red, green, blue)");
    return {rgb[0], rgb[1], rgb[2], 1.0f};
}

CharacterLook readCharacterLook(const Value& value, Colour suit) {
    value.expectObject();
    // Every field the file leaves out keeps its value from here. `shape` refers into `look`, so
    // writing to it changes the result.
    CharacterLook look = plainLook(suit);
    CharacterShape& shape = look.shape;
    // From a child's height to a tall adult's; from slight to broad.
    readIfPresent(value, "height",
                  [&](const Value& v) { shape.build.height = v.numberFrom(1.4f, 2.1f, "metres"); });
    readIfPresent(value, "width",
                  [&](const Value& v) { shape.build.width = v.numberFrom(0.8f, 1.3f); });
    readIfPresent(value, "head",
                  [&](const Value& v) { shape.build.headSize = v.numberFrom(0.8f, 1.3f); });
    readIfPresent(value, "hair", [&](const Value& v) {
        shape.hair = v.word([](std::string_view w) { return named(kHair, w); },
                            "bald, short, long, spiky or bun");
    });
    readIfPresent(value, "hat", [&](const Value& v) {
        shape.hat = v.word([](std::string_view w) { return named(kHats, w); },
                           "none, cap, helmet, beret, top hat or wide brim");
    });
    readIfPresent(value, "longSleeves", [&](const Value& v) { shape.longSleeves = v.flag(); });
    readIfPresent(value, "tie", [&](const Value& v) { shape.tie = v.flag(); });
    readIfPresent(value, "belt", [&](const Value& v) { shape.belt = v.flag(); });
    readIfPresent(value, "moustache", [&](const Value& v) { shape.moustache = v.flag(); });
    readIfPresent(value, "colours", [&](const Value& colours) {
        colours.expectObject();
        // Asks for the known names instead of walking the file's keys, so a paint that is not
        // given keeps the plain look's colour.
        for (const auto& [name, paint] : kPaints)
            readIfPresent(colours, name, [&](const Value& v) { look[paint] = readColour(v); });
    });
    return look;
}
