/*
 * Holds one fixed row of colours, floor textures, skyline choices and sky settings per world, and
 * hands a row out by world index. The rows are built once, before main, through two small helpers
 * that fill in the values every row shares, and are const from then on. A row's place in the table
 * is its world's index, so rows can't be reordered without giving worlds each other's looks. Each
 * row is filled by position in the order WorldLook declares its fields; many neighbours are plain
 * colours, so swapping two still compiles and merely paints the wrong things.
 */
#include "scenes/WorldLook.h"

namespace {

// Every colour made here is fully opaque, as alpha is fixed at 1. The channels pass through
// unscaled, and the table keeps them between 0 and 1: rgb(0.33f, 0.55f, 0.27f) becomes {0.33,
// 0.55, 0.27, 1}. A value on a 0 to 255 scale would not be converted.
constexpr Colour rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// Fills Texture by position, so the order here must follow that struct's fields. The 64 is the
// same for every floor, and callers vary only the kind, the two colours and the cell. In each row
// the third floor repeats the kind and colours of the first with a cell of 32: the second row's
// first floor is a checker with cell 8, its third the same checker with cell 32. A change to a
// first floor's colours has to be made in both places to keep them matched.
Texture pattern(TexturePattern kind, Colour primary, Colour secondary, int cell) {
    return {kind, primary, secondary, 64, cell};
}

// The palettes: Washington's white stone and lawns, Moscow's snow and red brick, Mexico City's
// terracotta and turquoise, Rio's sand and sea, Buenos Aires's jacaranda and pale plazas,
// Istanbul's grey stone and blue domes, Beijing's red walls and gold roofs. The skies: a hot
// summer's pale-blue haze, a cold grey-blue winter overcast, a dusty warm horizon under a washed
// blue, a humid green-blue seaside, a soft lilac spring afternoon, an amber sunset under deep
// blue over the strait, a thick yellow-grey smog. Laid out by hand, a few fields a line.
// clang-format off
const std::array<WorldLook, 7> kLooks{{
    {{pattern(TexturePattern::Tiles, rgb(0.78f, 0.76f, 0.7f), rgb(0.6f, 0.58f, 0.54f), 16),
      pattern(TexturePattern::Checker, rgb(0.74f, 0.72f, 0.66f), rgb(0.66f, 0.64f, 0.6f), 16),
      pattern(TexturePattern::Tiles, rgb(0.78f, 0.76f, 0.7f), rgb(0.6f, 0.58f, 0.54f), 32)},
     rgb(0.33f, 0.55f, 0.27f), rgb(0.9f, 0.9f, 0.86f), rgb(0.86f, 0.84f, 0.78f),
     {rgb(0.75f, 0.72f, 0.66f), rgb(0.62f, 0.36f, 0.28f), rgb(0.85f, 0.85f, 0.82f)},
     rgb(0.3f, 0.32f, 0.36f), false, Landmark::DomeAndObelisk, rgb(0.95f, 0.95f, 0.93f),
     rgb(0.2f, 0.25f, 0.55f), Greenery::Trees, rgb(0.22f, 0.45f, 0.2f), rgb(1.0f, 0.98f, 0.92f),
     {rgb(0.2f, 0.44f, 0.86f), rgb(0.8f, 0.88f, 0.96f), rgb(0.8f, 0.87f, 0.94f), 40.0f, 150.0f,
      0.6f, rgb(0.42f, 0.47f, 0.56f)}},
    {{pattern(TexturePattern::Checker, rgb(0.9f, 0.92f, 0.95f), rgb(0.78f, 0.8f, 0.86f), 8),
      pattern(TexturePattern::Stripes, rgb(0.88f, 0.9f, 0.94f), rgb(0.8f, 0.82f, 0.88f), 4),
      pattern(TexturePattern::Checker, rgb(0.9f, 0.92f, 0.95f), rgb(0.78f, 0.8f, 0.86f), 32)},
     rgb(0.93f, 0.95f, 0.98f), rgb(0.6f, 0.16f, 0.14f), rgb(0.68f, 0.2f, 0.16f),
     {rgb(0.7f, 0.22f, 0.18f), rgb(0.92f, 0.86f, 0.7f), rgb(0.45f, 0.55f, 0.5f)},
     rgb(0.2f, 0.35f, 0.3f), true, Landmark::OnionDomes, rgb(0.85f, 0.2f, 0.2f),
     rgb(0.95f, 0.75f, 0.2f), Greenery::Pines, rgb(0.12f, 0.3f, 0.2f), rgb(0.82f, 0.88f, 1.0f),
     {rgb(0.46f, 0.53f, 0.63f), rgb(0.8f, 0.82f, 0.86f), rgb(0.78f, 0.8f, 0.85f), 15.0f, 105.0f,
      0.85f, rgb(0.5f, 0.54f, 0.62f)}},
    {{pattern(TexturePattern::Tiles, rgb(0.78f, 0.45f, 0.3f), rgb(0.6f, 0.32f, 0.22f), 16),
      pattern(TexturePattern::Bricks, rgb(0.8f, 0.5f, 0.32f), rgb(0.62f, 0.36f, 0.24f), 8),
      pattern(TexturePattern::Tiles, rgb(0.78f, 0.45f, 0.3f), rgb(0.6f, 0.32f, 0.22f), 32)},
     rgb(0.72f, 0.55f, 0.35f), rgb(0.2f, 0.65f, 0.62f), rgb(0.92f, 0.72f, 0.35f),
     {rgb(0.95f, 0.55f, 0.6f), rgb(0.25f, 0.65f, 0.62f), rgb(0.98f, 0.82f, 0.3f)},
     rgb(0.7f, 0.35f, 0.22f), false, Landmark::StepPyramid, rgb(0.7f, 0.62f, 0.48f),
     rgb(0.9f, 0.2f, 0.4f), Greenery::Cacti, rgb(0.3f, 0.55f, 0.3f), rgb(1.0f, 0.9f, 0.75f),
     {rgb(0.4f, 0.55f, 0.75f), rgb(0.93f, 0.8f, 0.6f), rgb(0.9f, 0.76f, 0.58f), 20.0f, 120.0f,
      0.75f, rgb(0.52f, 0.46f, 0.38f)}},
    {{pattern(TexturePattern::Stripes, rgb(0.95f, 0.9f, 0.78f), rgb(0.42f, 0.4f, 0.38f), 4),
      pattern(TexturePattern::Checker, rgb(0.93f, 0.88f, 0.72f), rgb(0.85f, 0.8f, 0.64f), 8),
      pattern(TexturePattern::Stripes, rgb(0.95f, 0.9f, 0.78f), rgb(0.42f, 0.4f, 0.38f), 32)},
     rgb(0.15f, 0.5f, 0.7f), rgb(0.95f, 0.95f, 0.92f), rgb(0.96f, 0.92f, 0.8f),
     {rgb(0.96f, 0.96f, 0.94f), rgb(0.35f, 0.75f, 0.65f), rgb(0.98f, 0.78f, 0.4f)},
     rgb(0.5f, 0.5f, 0.52f), false, Landmark::MountainStatue, rgb(0.2f, 0.45f, 0.25f),
     rgb(0.1f, 0.6f, 0.3f), Greenery::Palms, rgb(0.25f, 0.6f, 0.25f), rgb(1.0f, 0.95f, 0.8f),
     {rgb(0.08f, 0.42f, 0.8f), rgb(0.68f, 0.88f, 0.86f), rgb(0.66f, 0.85f, 0.83f), 30.0f, 130.0f,
      0.7f, rgb(0.36f, 0.5f, 0.52f)}},
    {{pattern(TexturePattern::Checker, rgb(0.82f, 0.8f, 0.76f), rgb(0.55f, 0.55f, 0.56f), 16),
      pattern(TexturePattern::Tiles, rgb(0.82f, 0.8f, 0.76f), rgb(0.6f, 0.6f, 0.62f), 8),
      pattern(TexturePattern::Checker, rgb(0.82f, 0.8f, 0.76f), rgb(0.55f, 0.55f, 0.56f), 32)},
     rgb(0.4f, 0.6f, 0.32f), rgb(0.55f, 0.7f, 0.88f), rgb(0.88f, 0.84f, 0.78f),
     {rgb(0.9f, 0.85f, 0.78f), rgb(0.85f, 0.7f, 0.55f), rgb(0.7f, 0.72f, 0.78f)},
     rgb(0.3f, 0.3f, 0.35f), true, Landmark::Obelisk, rgb(0.96f, 0.96f, 0.94f),
     rgb(0.6f, 0.45f, 0.85f), Greenery::Trees, rgb(0.6f, 0.45f, 0.85f), rgb(1.0f, 0.97f, 0.9f),
     {rgb(0.3f, 0.4f, 0.74f), rgb(0.9f, 0.8f, 0.86f), rgb(0.86f, 0.79f, 0.86f), 35.0f, 140.0f,
      0.65f, rgb(0.46f, 0.42f, 0.56f)}},
    {{pattern(TexturePattern::Bricks, rgb(0.68f, 0.66f, 0.62f), rgb(0.5f, 0.48f, 0.45f), 8),
      pattern(TexturePattern::Tiles, rgb(0.7f, 0.64f, 0.56f), rgb(0.52f, 0.46f, 0.4f), 16),
      pattern(TexturePattern::Bricks, rgb(0.68f, 0.66f, 0.62f), rgb(0.5f, 0.48f, 0.45f), 32)},
     rgb(0.55f, 0.5f, 0.45f), rgb(0.15f, 0.35f, 0.6f), rgb(0.8f, 0.74f, 0.64f),
     {rgb(0.82f, 0.74f, 0.6f), rgb(0.7f, 0.5f, 0.38f), rgb(0.9f, 0.88f, 0.82f)},
     rgb(0.65f, 0.3f, 0.22f), true, Landmark::Mosque, rgb(0.62f, 0.64f, 0.7f),
     rgb(0.15f, 0.4f, 0.75f), Greenery::Cypresses, rgb(0.15f, 0.35f, 0.2f), rgb(1.0f, 0.93f, 0.85f),
     {rgb(0.16f, 0.27f, 0.58f), rgb(0.98f, 0.74f, 0.48f), rgb(0.93f, 0.74f, 0.56f), 30.0f, 125.0f,
      0.7f, rgb(0.5f, 0.42f, 0.42f)}},
    {{pattern(TexturePattern::Tiles, rgb(0.6f, 0.58f, 0.56f), rgb(0.42f, 0.4f, 0.4f), 16),
      pattern(TexturePattern::Checker, rgb(0.62f, 0.6f, 0.58f), rgb(0.5f, 0.48f, 0.46f), 16),
      pattern(TexturePattern::Tiles, rgb(0.6f, 0.58f, 0.56f), rgb(0.42f, 0.4f, 0.4f), 32)},
     rgb(0.45f, 0.32f, 0.28f), rgb(0.7f, 0.12f, 0.1f), rgb(0.72f, 0.14f, 0.12f),
     {rgb(0.72f, 0.14f, 0.12f), rgb(0.45f, 0.42f, 0.4f), rgb(0.85f, 0.75f, 0.55f)},
     rgb(0.9f, 0.7f, 0.15f), true, Landmark::Pagoda, rgb(0.75f, 0.15f, 0.12f),
     rgb(0.95f, 0.75f, 0.15f), Greenery::Bamboo, rgb(0.35f, 0.6f, 0.25f), rgb(1.0f, 0.92f, 0.82f),
     {rgb(0.56f, 0.57f, 0.52f), rgb(0.84f, 0.81f, 0.64f), rgb(0.8f, 0.78f, 0.62f), 10.0f, 100.0f,
      0.85f, rgb(0.5f, 0.5f, 0.42f)}},
}};
// clang-format on

}  // namespace

// The bounds check comes before the indexing, so an index past the end never reaches the array: 6
// gives the last row, while 7 gives row 0. A negative number converted to std::size_t becomes huge
// and ends at row 0 too. The reference points into the static table, so it stays valid until the
// program's statics are destroyed, and callers needn't keep a copy. The rows hold vectors and are
// therefore built at run time, so don't call this from another source file's static initialiser,
// which may run before the table exists.
const WorldLook& worldLook(std::size_t world) { return kLooks[world < kLooks.size() ? world : 0]; }
