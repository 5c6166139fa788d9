#pragma once

// What one frame shows, as plain data: the engine extracts it from the scene after the frame's
// after-update step (headless too), and a window's renderer draws it and nothing else. Shapes
// come in drawing order: by texture, then by kind and by whether they glow, so a renderer draws
// each run of alike shapes in one call. Figures are skinned meshes with their bones' matrices.

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Bone.h"
#include "core/CharacterLook.h"
#include "core/SkinnedMesh.h"
#include "core/SkyLook.h"
#include "core/Texture.h"
#include "core/Visual.h"

struct DrawShape {
    VisualShape shape;  // any but Figure
    glm::vec3 size;     // as Visual's
    glm::mat4 world;    // position and rotation only
    glm::vec4 colour;
    std::optional<Texture> texture;
    // Lit by nothing, casting no shadow: the laser's line, a flash.
    bool emissive = false;
};

struct DrawFigure {
    std::shared_ptr<const SkinnedMesh> mesh;
    glm::mat4 world;
    // Each bone's matrix from its rest place to its posed one, in the figure's space.
    std::array<glm::mat4, kBoneCount> bones;
    std::array<glm::vec4, kPaintCount> paints;
    // Far enough from the camera to look small: its coarse copy shows all a player can see.
    bool small = false;
    // The object's path, for tests and scripts that ask what is drawn for whom.
    std::string object;
};

struct DrawLine {
    glm::vec3 from;
    glm::vec3 to;
    float width;
    glm::vec4 colour;
};

struct DrawLight {
    glm::vec3 position;
    float range;
    glm::vec3 colour;  // times its intensity
};

// A small glowing dot of an effect.
struct DrawParticle {
    glm::vec3 position;
    float size;
    glm::vec4 colour;
};

struct DrawCamera {
    glm::vec3 position{0.0f, 1.6f, -10.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
};

struct DrawList {
    std::vector<DrawShape> shapes;
    std::vector<DrawFigure> figures;
    std::vector<DrawLine> lines;
    std::vector<DrawLight> lights;
    std::vector<DrawParticle> particles;
    // The active camera of the highest depth; none for a screen of widgets only.
    std::optional<DrawCamera> camera;
    // The scene's sky and haze, if it has a Sky.
    std::optional<SkyLook> sky;

    void clear();
};
