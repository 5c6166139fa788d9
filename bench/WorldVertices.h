#pragma once

// The draw list's meshes moved into world space by hand, as the scene's vertex shaders move
// them: unit shapes scaled per axis and capsules stretched, figures skinned by their two bones.
// Indexed, each appended mesh's vertices once.

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "core/DrawList.h"
#include "platform/render/GlIndexedBuffers.h"
#include "platform/render/ShapeInstance.h"
#include "platform/render/ShapeMesh.h"

struct WorldVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 colour;
};

struct WorldMesh {
    std::vector<WorldVertex> vertices;
    std::vector<std::uint32_t> indices;

    void appendShape(const ShapeMesh& mesh, const ShapeInstance& instance);
    // Coloured with the figure's paints; its triangles `triangles`.
    void appendFigure(const DrawFigure& figure, const std::vector<std::uint32_t>& triangles);
    void append(const WorldMesh& mesh);

    // On the GPU, its vertex array left bound.
    [[nodiscard]] std::unique_ptr<GlIndexedBuffers> upload() const;
    // The vertex array's attributes: position, normal and colour at these locations.
    static void describe(GLuint position, GLuint normal, GLuint colour);
};
