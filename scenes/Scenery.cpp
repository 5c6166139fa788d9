/*
 * Dresses a level with plain coloured shapes placed by arithmetic from the arena's bounds and the
 * world's look. addScenery lays the ground strips, then the lines of plants and lamps, then the
 * rows of buildings, and last the landmark, all through one Builder that parents every shape to a
 * single object. One seed runs by reference through the plant and building rows, and sizes, wall
 * colours and the turn of the lamps come from it. A level therefore looks the same on every run,
 * but adding or moving a row changes everything placed after it.
 */
#include "scenes/Scenery.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <memory>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Visual.h"

namespace {

// The ground beyond the edges reaches this far; the skyline stands this far out.
constexpr float kSurround = 60.0f;
constexpr float kSkylineOut = 18.0f;
constexpr float kGreeneryOut = 3.5f;
// The spacing aimed at; addAlong stretches it so that a line ends exactly on its last item.
constexpr float kGreeneryEvery = 6.0f;

class Builder {
public:
    Builder(Engine& engine, GameObject& parent) : engine_(engine), parent_(parent) {}

    // `middle` is the shape's centre, relative to the parent, and `size` its full extent on each
    // axis, so a sphere's size is its diameter.
    void shape(VisualShape kind, glm::vec3 middle, glm::vec3 size, Colour colour) {
        GameObject& object = engine_.createObject("scenery", &parent_);
        object.transform().setLocalPosition(middle);
        object.add<Visual>(kind, size, paint(colour));
    }
    // Standing on the ground at (x, z): its middle half its height up, plus `lift`.
    void standing(VisualShape kind, float x, float z, glm::vec3 size, Colour colour,
                  float lift = 0.0f) {
        shape(kind, {x, lift + size.y / 2, z}, size, colour);
    }

private:
    Engine& engine_;
    GameObject& parent_;
};

// A number from 0 to 1 that looks random but is the same for the same seed every run.
float scatter(int seed) {
    // The large factor makes neighbouring seeds land far apart, and taking away the floor keeps
    // the fraction positive even below zero: -2.3 has the floor -3 and gives 0.7.
    const float s = std::sin(static_cast<float>(seed) * 12.9898f) * 43758.5453f;
    return s - std::floor(s);
}

// Four planes ring the arena without overlapping, since two at the same height would flicker. The
// strips at the z ends run on past the corners and the x ones fill only the arena's depth: an
// arena 40 by 30 gets two of 160 by 60 and two of 60 by 30.
void addSurround(Builder& build, const ArenaContent& arena, Colour colour) {
    const float width = arena.max.x - arena.min.x;
    const float midX = (arena.min.x + arena.max.x) / 2;
    const float midZ = (arena.min.z + arena.max.z) / 2;
    const float depth = arena.max.z - arena.min.z;
    // Just above the ground's top, so it covers the floor pattern outside.
    const float y = 0.01f;
    build.shape(VisualShape::Plane, {midX, y, arena.max.z + kSurround / 2},
                {width + 2 * kSurround, 0.0f, kSurround}, colour);
    build.shape(VisualShape::Plane, {midX, y, arena.min.z - kSurround / 2},
                {width + 2 * kSurround, 0.0f, kSurround}, colour);
    build.shape(VisualShape::Plane, {arena.max.x + kSurround / 2, y, midZ},
                {kSurround, 0.0f, depth}, colour);
    build.shape(VisualShape::Plane, {arena.min.x - kSurround / 2, y, midZ},
                {kSurround, 0.0f, depth}, colour);
}

void addPlant(Builder& build, float x, float z, const WorldLook& look, int seed) {
    // From 0.8 to 1.2. Parts that must meet have to do so over this whole range, so check both
    // ends when changing a size below.
    const float grow = 0.8f + 0.4f * scatter(seed);
    const Colour trunk{0.42f, 0.3f, 0.2f, 1.0f};
    switch (look.greenery) {
        case Greenery::Trees:
            build.standing(VisualShape::Cylinder, x, z, {0.35f, 2.2f * grow, 0.35f}, trunk);
            // The crown's underside is at 1.9 times `grow` and the trunk's top at 2.2 times, so
            // they overlap at every size.
            build.shape(VisualShape::Sphere, {x, 3.2f * grow, z}, glm::vec3(2.6f * grow),
                        look.leaves);
            break;
        case Greenery::Pines:
            build.standing(VisualShape::Cylinder, x, z, {0.3f, 1.2f, 0.3f}, trunk);
            build.standing(VisualShape::Cone, x, z, {2.4f * grow, 4.5f * grow, 2.4f * grow},
                           look.leaves, 1.0f);
            // The white cap starts 0.9 times `grow` below the green cone's tip and rises above it,
            // hiding the tip.
            build.standing(VisualShape::Cone, x, z, {1.6f * grow, 2.0f * grow, 1.6f * grow},
                           Colour{0.95f, 0.97f, 1.0f, 1.0f}, 1.0f + 3.6f * grow);
            break;
        case Greenery::Palms:
            build.standing(VisualShape::Cylinder, x, z, {0.3f, 5.0f * grow, 0.3f}, trunk);
            // Only the trunk's height varies. At the largest `grow`, 1.2, the trunk ends at 6.0
            // and the crown starts at 5.84, so the two still meet.
            build.shape(VisualShape::Cone, {x, 5.2f * grow, z}, {3.2f, 0.8f, 3.2f}, look.leaves);
            break;
        case Greenery::Cacti:
            build.standing(VisualShape::Capsule, x, z, {0.7f, 3.0f * grow, 0.7f}, look.leaves);
            // The arm's near side just touches the body: 0.55 less 0.2 is the body's radius of
            // 0.35. It ends at 2.4, the height of the shortest body, so it never stands taller.
            build.standing(VisualShape::Capsule, x + 0.55f, z, {0.4f, 1.2f, 0.4f}, look.leaves,
                           1.2f);
            break;
        case Greenery::Cypresses:
            build.standing(VisualShape::Capsule, x, z, {1.1f, 5.5f * grow, 1.1f}, look.leaves);
            break;
        case Greenery::Bamboo:
            // Three stems 0.35 apart, the middle one set 0.2 off the line and each 0.5 taller than
            // the one before, so the clump doesn't look like a fence.
            for (int stem = 0; stem < 3; ++stem)
                build.standing(VisualShape::Cylinder, x + 0.35f * static_cast<float>(stem - 1),
                               z + 0.2f * static_cast<float>(stem % 2),
                               {0.15f, 4.0f * grow + 0.5f * static_cast<float>(stem), 0.15f},
                               look.leaves);
            break;
    }
}

void addLamp(Builder& build, float x, float z, const WorldLook& look) {
    build.standing(VisualShape::Cylinder, x, z, {0.15f, 4.0f, 0.15f}, shaded(look.roofs, 0.6f));
    // The globe reaches down to 3.85, so the post's top is inside it.
    build.shape(VisualShape::Sphere, {x, 4.1f, z}, glm::vec3(0.5f),
                Colour{1.0f, 0.95f, 0.75f, 1.0f});
}

// Plants and lamps in turn along a line from `from` to `to`, `out` beyond an edge.
void addAlong(Builder& build, glm::vec2 from, glm::vec2 to, const WorldLook& look, int& seed) {
    const float length = glm::length(to - from);
    // Whole gaps, so a line of 40 has 6 gaps of about 6.7 and 7 items, both ends included. At
    // least one gap keeps the division below from being by zero on a short line.
    const int count = std::max(1, static_cast<int>(length / kGreeneryEvery));
    for (int i = 0; i <= count; ++i) {
        const glm::vec2 at = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(count));
        // Every third seed is a lamp. The count carries on from line to line: starting from 7, the
        // first item is a plant (8), the second a lamp (9).
        if (++seed % 3 == 0) {
            addLamp(build, at.x, at.y, look);
        } else {
            addPlant(build, at.x, at.y, look, seed);
        }
    }
}

// Window bands start at 2 and repeat every 3 while more than 1 of wall is left above: a height of
// 9 gets them at 2 and 5. Each is a box slightly larger than the wall, so one box shows on all
// four sides.
void addBuilding(Builder& build, float x, float z, glm::vec3 size, const WorldLook& look,
                 int seed) {
    // Neighbours take the next colour in turn, as the seed goes up by one. The list must not be
    // empty.
    const Colour wall = look.buildings[static_cast<std::size_t>(seed) % look.buildings.size()];
    build.standing(VisualShape::Box, x, z, size, wall);
    // A band of windows on each floor's side, darker than the wall.
    for (float floor = 2.0f; floor + 1.0f < size.y; floor += 3.0f)
        build.standing(VisualShape::Box, x, z, {size.x + 0.05f, 1.1f, size.z + 0.05f},
                       shaded(wall, 0.55f), floor);
    // Either roof is lifted by the wall's full height and juts out a little on every side.
    if (look.pitchedRoofs) {
        build.standing(VisualShape::Wedge, x, z, {size.x + 0.4f, 2.2f, size.z + 0.4f}, look.roofs,
                       size.y);
    } else {
        build.standing(VisualShape::Box, x, z, {size.x + 0.3f, 0.4f, size.z + 0.3f}, look.roofs,
                       size.y);
    }
}

// A row of buildings along a side, from `from` to `to` (ground x, z), facing the arena.
void addSkyline(Builder& build, glm::vec2 from, glm::vec2 to, bool alongX, const WorldLook& look,
                int& seed) {
    // A row of no length adds nothing, and the loop's test also guards the division by `length`.
    const float length = glm::length(to - from);
    float run = 0.0f;
    while (run < length) {
        ++seed;
        const float width = 5.0f + 4.0f * scatter(seed);
        // A second seed, far from the first, keeps the height from following the width. Widths run
        // from 5 to 9, heights from 5 to 12.
        const float height = 5.0f + 7.0f * scatter(seed + 99);
        // The last building's middle is held at the end of the row: with 38 of 40 used and a width
        // of 6, 41/40 becomes 1. It may still reach past the end by half its width.
        const glm::vec2 at = glm::mix(from, to, std::min(1.0f, (run + width / 2) / length));
        // The width runs along the row, so the footprint turns with it; the depth is 6 either way.
        const glm::vec3 size =
            alongX ? glm::vec3(width, height, 6.0f) : glm::vec3(6.0f, height, width);
        addBuilding(build, at.x, at.y, size, look, seed);
        run += width + 0.8f;
    }
}

// Each landmark is stacked by hand around (x, z), with lifts that repeat the heights of the parts
// beneath. Changing one height means changing the lifts above it. The onion domes and the mosque
// also read fixed entries of look.buildings, which needs at least three colours for them.
void addLandmark(Builder& build, float x, float z, const WorldLook& look) {
    const Colour main = look.landmarkColour;
    const Colour trim = look.accent;
    switch (look.landmark) {
        case Landmark::DomeAndObelisk:
            build.standing(VisualShape::Box, x, z, {30.0f, 10.0f, 14.0f}, main);
            build.standing(VisualShape::Cylinder, x, z, {12.0f, 8.0f, 12.0f}, main, 10.0f);
            // The sphere spans 13.5 to 24.5, so its lower part is inside the drum, which ends at
            // 18, and its top covers the foot of the lantern at 24.
            build.shape(VisualShape::Sphere, {x, 19.0f, z}, glm::vec3(11.0f), main);
            build.standing(VisualShape::Cylinder, x, z, {1.5f, 5.0f, 1.5f}, main, 24.0f);
            build.standing(VisualShape::Box, x + 34.0f, z - 10.0f, {3.0f, 36.0f, 3.0f}, main);
            build.standing(VisualShape::Cone, x + 34.0f, z - 10.0f, {3.0f, 3.0f, 3.0f}, main,
                           36.0f);
            break;
        case Landmark::OnionDomes:
            for (int dome = 0; dome < 5; ++dome) {
                const float dx = static_cast<float>(dome - 2) * 6.0f;
                // The middle tower is 22 high and the others 14. Its dome then spans 21.5 to 26.5
                // and its spire starts inside, at 25.5.
                const float tall = 14.0f + (dome == 2 ? 8.0f : 0.0f);
                const Colour paint = dome % 2 == 0 ? main : trim;
                build.standing(VisualShape::Cylinder, x + dx, z, {4.0f, tall, 4.0f},
                               look.buildings[1]);
                build.shape(VisualShape::Sphere, {x + dx, tall + 2.0f, z}, glm::vec3(5.0f), paint);
                build.standing(VisualShape::Cone, x + dx, z, {2.5f, 4.0f, 2.5f}, paint,
                               tall + 3.5f);
            }
            break;
        case Landmark::StepPyramid:
            for (int step = 0; step < 6; ++step) {
                // Sides shrink from 36 to 8.5. Six steps of 3.5 reach 21, the lift of the block on
                // top, and each is a little darker than the one below.
                const float side = 36.0f - 5.5f * static_cast<float>(step);
                build.standing(VisualShape::Box, x, z, {side, 3.5f, side},
                               shaded(main, 1.0f - 0.04f * static_cast<float>(step)),
                               3.5f * static_cast<float>(step));
            }
            build.standing(VisualShape::Box, x, z, {5.0f, 4.0f, 5.0f}, trim, 21.0f);
            break;
        case Landmark::MountainStatue:
            build.standing(VisualShape::Cone, x, z, {50.0f, 38.0f, 50.0f}, main);
            // Sunk 1 below the mountain's tip at 38, where the cone is too thin to stand on.
            build.standing(VisualShape::Box, x, z, {1.4f, 7.0f, 1.4f},
                           Colour{0.95f, 0.95f, 0.92f, 1.0f}, 37.0f);
            build.standing(VisualShape::Box, x, z, {7.0f, 1.2f, 1.2f},
                           Colour{0.95f, 0.95f, 0.92f, 1.0f}, 41.5f);
            build.standing(VisualShape::Cone, x + 40.0f, z + 8.0f, {34.0f, 22.0f, 34.0f},
                           shaded(main, 0.8f));
            break;
        case Landmark::Obelisk:
            build.standing(VisualShape::Box, x, z, {3.5f, 40.0f, 3.5f}, main);
            build.standing(VisualShape::Cone, x, z, {3.5f, 4.0f, 3.5f}, main, 40.0f);
            build.standing(VisualShape::Box, x, z, {9.0f, 1.2f, 9.0f}, shaded(main, 0.8f));
            break;
        case Landmark::Mosque:
            build.standing(VisualShape::Box, x, z, {26.0f, 10.0f, 26.0f}, look.buildings[2]);
            // The box hides the dome up to 10 and leaves 11 showing. The towers stand at 16, clear
            // of the box's edge at 13.
            build.shape(VisualShape::Sphere, {x, 12.0f, z}, glm::vec3(18.0f), main);
            for (const float dx : {-16.0f, 16.0f}) {
                for (const float dz : {-16.0f, 16.0f}) {
                    build.standing(VisualShape::Cylinder, x + dx, z + dz, {1.6f, 30.0f, 1.6f},
                                   look.buildings[2]);
                    build.standing(VisualShape::Cone, x + dx, z + dz, {2.0f, 5.0f, 2.0f}, trim,
                                   30.0f);
                }
            }
            break;
        case Landmark::Pagoda:
            for (int storey = 0; storey < 5; ++storey) {
                // A storey is 4 of wall and 1.5 of roof, so five end at 27.5, where the spire
                // starts. The walls take 0.7 of `side` and the roof 2 more than it, which gives
                // the wide eaves.
                const float side = 14.0f - 2.0f * static_cast<float>(storey);
                const float base = 5.5f * static_cast<float>(storey);
                build.standing(VisualShape::Box, x, z, {side * 0.7f, 4.0f, side * 0.7f}, main,
                               base);
                build.standing(VisualShape::Wedge, x, z, {side + 2.0f, 1.5f, side + 2.0f},
                               look.roofs, base + 4.0f);
            }
            build.standing(VisualShape::Cone, x, z, {1.2f, 5.0f, 1.2f}, look.roofs, 27.5f);
            break;
    }
}

}  // namespace

void addScenery(Engine& engine, GameObject& root, const ArenaContent& arena, glm::vec2 view,
                const WorldLook& look) {
    GameObject& scenery = engine.createObject("scenery", &root);
    Builder build(engine, scenery);
    addSurround(build, arena, look.surround);
    int seed = 7;
    // The larger x side is set 2 further out than the others.
    const float west = arena.min.x - kGreeneryOut, east = arena.max.x + kGreeneryOut + 2.0f;
    const float south = arena.min.z - kGreeneryOut, north = arena.max.z + kGreeneryOut;
    addAlong(build, {west, north}, {east, north}, look, seed);
    addAlong(build, {west, south}, {east, south}, look, seed);
    // Drawn in by one spacing at both ends, because the two lines above already fill the corners.
    // There is no such line at the larger x side.
    addAlong(build, {west, south + kGreeneryEvery}, {west, north - kGreeneryEvery}, look, seed);
    // The skyline on three sides; the fourth, straight ahead, opens onto the landmark.
    const float far = kSkylineOut + kGreeneryOut;
    const glm::vec2 sw{arena.min.x - far, arena.min.z - far};
    const glm::vec2 ne{arena.max.x + far + 4.0f, arena.max.z + far};
    // The largest of the four is the side the view faces most. The tests below compare the very
    // same values, so exact inequality works: a view of (0, 1) leaves out only the row at the
    // larger z.
    const float ahead = std::max({view.y, -view.y, view.x, -view.x});
    if (view.y != ahead) addSkyline(build, {sw.x, ne.y}, ne, true, look, seed);
    if (-view.y != ahead) addSkyline(build, sw, {ne.x, sw.y}, true, look, seed);
    // The side rows stop 8 short of each corner to clear the rows along x, which are 6 deep.
    if (-view.x != ahead)
        addSkyline(build, sw + glm::vec2(0.0f, 8.0f), {sw.x, ne.y - 8.0f}, false, look, seed);
    if (view.x != ahead)
        addSkyline(build, {ne.x, sw.y + 8.0f}, ne - glm::vec2(0.0f, 8.0f), false, look, seed);
    // Far beyond the arena's middle, straight ahead.
    const glm::vec2 middle{(arena.min.x + arena.max.x) / 2, (arena.min.z + arena.max.z) / 2};
    const float across = std::max(arena.max.x - arena.min.x, arena.max.z - arena.min.z);
    // `view` has to be of unit length for this to be a distance: an arena 40 by 30 puts the
    // landmark 20 + 70 = 90 from its middle.
    const glm::vec2 at = middle + view * (across / 2 + 70.0f);
    addLandmark(build, at.x, at.y, look);
}
