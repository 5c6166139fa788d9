/*
 * Gathers the engine's objects whose path ends in the name into an active and an inactive list,
 * then lets the first list that isn't empty decide, so inactive duplicates never make an active
 * match ambiguous.
 */
#include "core/ObjectLookup.h"

#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"

namespace {

bool pathEndsWith(const GameObject& object, std::string_view name) {
    const std::string path = object.path();
    if (path.size() < name.size() ||
        path.compare(path.size() - name.size(), name.size(), name) != 0) {
        return false;
    }
    // The match has to begin at a path segment: "Arm" fits "Hero/Arm" but not "Hero/LeftArm",
    // where the character before it is 't'.
    return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

LookupResult pick(const std::vector<GameObject*>& candidates, std::string_view name) {
    if (candidates.size() == 1) return {candidates.front(), {}};
    std::string paths;
    for (const GameObject* candidate : candidates) {
        paths += (paths.empty() ? "" : ", ") + candidate->path();
    }
    return {nullptr, std::string(name) + " is ambiguous: " + paths};
}

}  // namespace

LookupResult findObject(const Engine& engine, std::string_view name) {
    std::vector<GameObject*> active;
    std::vector<GameObject*> inactive;
    for (const auto& object : engine.objects()) {
        if (!pathEndsWith(*object, name)) continue;
        (object->activeInHierarchy() ? active : inactive).push_back(object.get());
    }
    if (!active.empty()) return pick(active, name);
    if (!inactive.empty()) return pick(inactive, name);
    return {};
}
