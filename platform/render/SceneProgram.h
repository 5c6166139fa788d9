#pragma once

// One variant of the scene's lit shader with the places of its uniforms, looked up once when it
// is made (-1 for those the variant does not use, which GL ignores when set).

#include <epoxy/gl.h>

#include "platform/render/GlProgram.h"

class SceneProgram {
public:
    // What a variant draws, as bits of its number.
    enum Variant : unsigned {
        kShapes = 0,
        kFigures = 1,
        kTextured = 2,
        kGlowing = 4,
        kPointLights = 8,
        kShadow = 16,
    };
    static constexpr unsigned kVariants = 32;

    struct Uniforms {
        GLint viewProjection, flatten, bones, paints;
        GLint sunDirection, sunColour, skyLight, groundLight, haze, hazeRange;
        GLint lightCount, lightPlaces, lightColours;
        GLint texture, shade;
    };

    // `variant`: the bits of Variant.
    explicit SceneProgram(unsigned variant);

    // The variant a shape is drawn with in `pass` (the lit bits, or the shadow): glowing shapes
    // take no light, and a shadow is the same whatever it falls from.
    [[nodiscard]] static unsigned variantFor(unsigned pass, bool emissive, bool textured) {
        if (pass & kShadow) return pass;
        return (emissive ? unsigned{kGlowing} : pass) | (textured ? unsigned{kTextured} : 0u);
    }

    void use() const { program_.use(); }
    [[nodiscard]] const Uniforms& at() const { return at_; }

private:
    GlProgram program_;
    Uniforms at_;
};
