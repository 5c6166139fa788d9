/*
 * Checks which of two colours a pattern gives at chosen texels, and how a whole texture is laid
 * out as bytes. The parameterised cases ask texelColour for one texel each, and the plain tests
 * cover the byte order of texturePixels and a cell size of zero.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/TexturePixels.h"

namespace {

constexpr Colour kFace{0.8f, 0.2f, 0.1f, 1.0f};
constexpr Colour kLine{0.5f, 0.5f, 0.5f, 1.0f};

struct TexelCase {
    TexturePattern pattern;
    int x;
    int y;
    bool face;  // primary colour expected
};

std::string texelName(const ::testing::TestParamInfo<TexelCase>& info) {
    // The enum's value is the index, so this list has to keep the order of TexturePattern.
    // GoogleTest wants unique names of letters, digits and underscores, so a case can't repeat a
    // texel of a pattern or use a negative coordinate.
    constexpr std::array kPatterns{"Checker", "Stripes", "Bricks", "Tiles"};
    return std::string(kPatterns[static_cast<std::size_t>(info.param.pattern)]) + "_" +
           std::to_string(info.param.x) + "_" + std::to_string(info.param.y);
}

}  // namespace

class TexelTest : public ::testing::TestWithParam<TexelCase> {};

TEST_P(TexelTest, PatternPutsTheRightColourThere) {
    const TexelCase& texel = GetParam();
    const Texture texture{texel.pattern, kFace, kLine, 64, 8};
    EXPECT_EQ(texelColour(texture, texel.x, texel.y), texel.face ? kFace : kLine)
        << "at " << texel.x << "," << texel.y;
}

// With cells of 8, Checker at 63,0 lies in column 7 of row 0, an odd sum, so the second colour is
// expected. Bricks at x 8 shows the face at y 3 but a joint at y 11, one row down.
INSTANTIATE_TEST_SUITE_P(
    Patterns, TexelTest,
    ::testing::Values(TexelCase{TexturePattern::Checker, 0, 0, true},
                      TexelCase{TexturePattern::Checker, 8, 0, false},
                      TexelCase{TexturePattern::Checker, 8, 8, true},
                      TexelCase{TexturePattern::Checker, 63, 0, false},
                      TexelCase{TexturePattern::Stripes, 40, 7, true},
                      TexelCase{TexturePattern::Stripes, 0, 8, false},
                      // Bricks 16 wide: mortar rows every 8 pixels, joints shift by 8 each row.
                      TexelCase{TexturePattern::Bricks, 3, 0, false},
                      TexelCase{TexturePattern::Bricks, 3, 3, true},
                      TexelCase{TexturePattern::Bricks, 16, 3, false},
                      TexelCase{TexturePattern::Bricks, 8, 3, true},
                      TexelCase{TexturePattern::Bricks, 8, 11, false},
                      TexelCase{TexturePattern::Bricks, 16, 11, true},
                      TexelCase{TexturePattern::Tiles, 4, 4, true},
                      TexelCase{TexturePattern::Tiles, 8, 4, false},
                      TexelCase{TexturePattern::Tiles, 4, 16, false}),
    texelName);

TEST(TexturePixelsTest, PixelsAreRgbaRowsFromTheTop) {
    const Colour red{1.0f, 0.0f, 0.0f, 1.0f};
    // Alpha 0.5 is 127.5 on the byte scale, expected below as 128.
    const Colour seeThroughBlue{0.0f, 0.0f, 1.0f, 0.5f};
    const std::vector<std::uint8_t> pixels =
        texturePixels(Texture{TexturePattern::Stripes, red, seeThroughBlue, 4, 2});
    // Stops the test before pixel() could read past a shorter buffer.
    ASSERT_EQ(pixels.size(), 4u * 4u * 4u);
    const auto pixel = [&](std::ptrdiff_t index) {
        const auto first = pixels.begin() + index * 4;
        return std::vector<std::uint8_t>(first, first + 4);
    };
    EXPECT_THAT(pixel(0), ::testing::ElementsAre(255, 0, 0, 255));
    // Row 2, the second stripe, starts at pixel 2 × 4.
    EXPECT_THAT(pixel(8), ::testing::ElementsAre(0, 0, 255, 128));
}

TEST(TexturePixelsTest, CellsBelowOnePixelPaintSinglePixels) {
    // A cell size of 0 has to act as 1, so neighbouring texels alternate.
    const Texture texture{TexturePattern::Checker, kFace, kLine, 2, 0};
    EXPECT_EQ(texelColour(texture, 0, 0), kFace);
    EXPECT_EQ(texelColour(texture, 1, 0), kLine);
}
