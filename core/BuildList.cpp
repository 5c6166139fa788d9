/*
 * Keeps scenes in the order they were added, so a scene's build index is its position in the list.
 * Names are kept unique, which lets a search stop at its first match. Text that fits no scene
 * gives nullopt, while an index out of range is stopped by require.
 */
#include "core/BuildList.h"

#include "core/Require.h"
#include "core/WholeNumber.h"

void BuildList::add(std::string name, SceneBuilder builder) {
    require(!indexOf(name), "two scenes share one name");
    scenes_.push_back({std::move(name), std::move(builder)});
}

const std::string& BuildList::name(int index) const {
    require(index >= 0 && index < size(), "scene index outside the build list");
    return scenes_[static_cast<std::size_t>(index)].name;
}

const SceneBuilder& BuildList::builder(int index) const {
    require(index >= 0 && index < size(), "scene index outside the build list");
    return scenes_[static_cast<std::size_t>(index)].builder;
}

std::optional<int> BuildList::indexOf(std::string_view name) const {
    for (int i = 0; i < size(); ++i) {
        if (scenes_[static_cast<std::size_t>(i)].name == name) return i;
    }
    return std::nullopt;
}

std::optional<int> BuildList::resolve(std::string_view nameOrIndex) const {
    // A name wins over a number: a scene named "2" at index 0 resolves to 0.
    if (auto byName = indexOf(nameOrIndex)) return byName;
    const auto index = wholeNumber<int>(nameOrIndex);
    // With three scenes "2" is the last index that resolves; "3" gives nullopt.
    if (!index || *index < 0 || *index >= size()) return std::nullopt;
    return index;
}
