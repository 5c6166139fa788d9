/*
 * Feeds the clock, the random draw count and then each object into one running hash. The order of
 * the calls is part of the result, so adding, dropping or moving one stops new numbers matching
 * recorded ones.
 */
#include "core/StateHash.h"

#include "core/Engine.h"
#include "core/Fnv1a.h"
#include "core/GameObject.h"
#include "core/Random.h"

std::uint64_t hashSimulationState(const Engine& engine) {
    Fnv1a hash;
    const Time& time = engine.time();
    hash.addValue(time.frameCount());
    hash.addValue(time.scaledNanos());
    hash.addValue(time.unscaledNanos());
    hash.addValue(engine.services().random.draws());
    for (const auto& object : engine.objects()) {
        hash.add(object->name());
        hash.addValue(object->activeInHierarchy());
        const Transform& transform = object->transform();
        hash.addValue(transform.position());
        hash.addValue(transform.rotation());
    }
    return hash.value();
}
