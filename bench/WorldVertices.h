#pragma once

// The draw list's meshes moved into world space by hand, as the scene's vertex shaders move
// them: unit shapes scaled per axis and capsules stretched, figures skinned by their two bones.
// Triangle by triangle, three vertices each, in the game's winding.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "core/DrawList.h"
#include "platform/render/ShapeInstance.h"
#include "platform/render/ShapeMesh.h"

struct WorldVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 colour;
};

void appendShape(const ShapeMesh& mesh, const ShapeInstance& instance,
                 std::vector<WorldVertex>& into);
// Coloured with the figure's paints.
void appendFigure(const DrawFigure& figure, std::vector<WorldVertex>& into);
