/*
 * Builds a look of the default shape, with shirt, trousers and hat derived from the suit colour
 * and the rest fixed.
 */
#include "core/CharacterLook.h"

CharacterLook plainLook(Colour suit) {
    // Every paint is assigned below; one left out would keep its value-initialised colour.
    CharacterLook look;
    look[Paint::Skin] = {0.94f, 0.76f, 0.62f, 1.0f};
    look[Paint::Shirt] = suit;
    look[Paint::Trousers] = shaded(suit, 0.45f);
    look[Paint::Shoes] = {0.12f, 0.1f, 0.09f, 1.0f};
    look[Paint::Hair] = {0.3f, 0.2f, 0.12f, 1.0f};
    look[Paint::Hat] = shaded(suit, 0.7f);
    look[Paint::EyeWhite] = {0.95f, 0.95f, 0.95f, 1.0f};
    look[Paint::Dark] = {0.08f, 0.07f, 0.07f, 1.0f};
    look[Paint::Lips] = {0.7f, 0.35f, 0.35f, 1.0f};
    look[Paint::Accent] = {0.75f, 0.15f, 0.15f, 1.0f};
    return look;
}
