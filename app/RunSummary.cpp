/*
 * Reads the scene, the level's phase and two named objects' positions from the engine and prints
 * them as one labelled line each. Positions are rounded to three decimals, so smaller differences
 * do not show.
 */
#include "app/RunSummary.h"

#include <cstdio>
#include <ostream>

#include "combat/LevelViewReader.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/ObjectLookup.h"

std::string positionText(glm::vec3 position) {
    char text[96];
    std::snprintf(text, sizeof text, "%.3f %.3f %.3f", static_cast<double>(position.x),
                  static_cast<double>(position.y), static_cast<double>(position.z));
    return text;
}

void printRunSummary(const Engine& engine, std::ostream& out) {
    out << "scene: " << engine.scenes().activeSceneName() << "\n";
    const LevelView level = readLevelView(engine);
    out << "phase: " << (level.inLevel ? phaseName(level.phase) : "none") << "\n";
    for (const char* name : {"Player", "President"}) {
        const LookupResult found = findObject(engine, name);
        out << name << ": ";
        // Tested before the null check, so an ambiguous name prints the lookup's own explanation
        // whatever `object` holds, and never `missing`.
        if (!found.ambiguity.empty()) {
            out << found.ambiguity << "\n";
        } else if (!found.object) {
            out << "missing\n";
        } else {
            out << positionText(found.object->transform().position()) << "\n";
        }
    }
}
