#pragma once

// Finds an object by name the way scenario scripts and the autoplay bot name them: "name", or
// "Parent/name" (any number of parents) where one name alone is ambiguous. The active object of
// that name wins; when none is active the inactive one does; two of the same kind are an error.

#include <string>
#include <string_view>

class Engine;
class GameObject;

struct LookupResult {
    GameObject* object = nullptr;
    // Empty when found or missing; otherwise names the candidates' paths.
    std::string ambiguity;
};

[[nodiscard]] LookupResult findObject(const Engine& engine, std::string_view name);
