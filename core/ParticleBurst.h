#pragma once

// A burst of small particles thrown out from its object's position when it starts: each flies
// off at its own speed and heading around `direction`, falls under `gravity`, comes to rest on
// the ground and shrinks away over `life` seconds of scaled game time; then the object goes.
// Nothing simulates the particles: where each one is follows from the time since the burst, and
// only the picture takes them (the game never reads them, and headless runs pay nothing).

#include <cstdint>
#include <glm/vec3.hpp>

#include "core/Behaviour.h"
#include "core/Sequence.h"
#include "core/ui/Colour.h"

struct DrawList;

class ParticleBurst final : public Behaviour {
public:
    int count = 12;
    // Metres a second: each particle draws its speed between the two.
    float slowest = 1.0f;
    float fastest = 3.0f;
    // The heading the particles spread around, in the object's own space, and how wide: 0 all
    // along it, 1 a half sphere.
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spread = 0.8f;
    float gravity = 9.81f;
    float life = 0.6f;
    // Each particle's size at the start, in metres.
    float size = 0.06f;
    Colour colour;
    // Tells one burst's pattern from another's.
    std::uint32_t seed = 1;

    void start() override;
    // The particles as they stand at scaled time `now`.
    void draw(double now, DrawList& list) const;

private:
    Sequence expire();
    double startTime_ = -1.0;
};
