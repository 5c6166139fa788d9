#pragma once

// What the renderer draws for an object: a shape of a size in the object's pose, painted with
// a material. Plain data: headless runs ignore it, a window draws every scene from it.

#include <glm/vec3.hpp>
#include <memory>
#include <utility>

#include "core/CharacterModel.h"
#include "core/Component.h"
#include "core/Material.h"

// Figure: a character, its skinned mesh posed by its Animator; its feet are at the object's
// origin. Cylinder, Cone and Wedge are scenery: a post or a trunk, a tree's crown or a spire, a
// gable roof or a tent.
enum class VisualShape { Box, Sphere, Capsule, Plane, Figure, Cylinder, Cone, Wedge };

class Visual final : public Component {
public:
    explicit Visual(VisualShape shape = VisualShape::Box, glm::vec3 size = glm::vec3(1.0f),
                    std::shared_ptr<Material> material = std::make_shared<Material>())
        : shape(shape), size(size), material(std::move(material)) {}

    VisualShape shape;
    // Box: edge lengths. Sphere: diameter in x. Capsule and Figure: diameter in x, full height
    // in y. Plane: lying flat, x by z. Cylinder and Cone: upright, diameters in x and z, height
    // in y, a cone's tip at the top. Wedge: a ridge along x at the top, sloping down to its two
    // edges along x at the bottom, z apart. All but Figure are centred on the object's origin.
    glm::vec3 size;
    // Never null; several objects may share one.
    std::shared_ptr<Material> material;
    // A Figure's character; without one, a plain character in the material's colour.
    std::shared_ptr<const CharacterModel> character;
};
