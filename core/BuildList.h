#pragma once

// The game's scenes by build index and name. Building a scene creates its objects.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Engine;

using SceneBuilder = std::function<void(Engine&)>;

class BuildList {
public:
    void add(std::string name, SceneBuilder builder);

    [[nodiscard]] int size() const { return static_cast<int>(scenes_.size()); }
    [[nodiscard]] const std::string& name(int index) const;
    [[nodiscard]] const SceneBuilder& builder(int index) const;
    [[nodiscard]] std::optional<int> indexOf(std::string_view name) const;
    // A scene's name, or its build index in decimal.
    [[nodiscard]] std::optional<int> resolve(std::string_view nameOrIndex) const;

private:
    struct Scene {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<Scene> scenes_;
};
