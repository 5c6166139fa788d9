#pragma once

// Draws the 3D scene from the objects' visual data: shapes in their materials, figures posed
// from their animation state, line renderers (the laser sight), lights (the muzzle flash), the
// sun with the shadows it casts on the ground, and a sky. Needs a current GL context, and a
// stencil buffer for shadows that overlap to darken the ground only once.

#include <epoxy/gl.h>

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <utility>
#include <vector>

#include "core/Texture.h"
#include "core/Visual.h"
#include "platform/render/GlMesh.h"
#include "platform/render/GlProgram.h"
#include "platform/render/SceneView.h"

class Engine;
class GameObject;
struct Material;

class SceneRenderer {
public:
    // What the graphics quality level turns on.
    struct Settings {
        bool shadows = true;
    };
    // Of the last frame drawn.
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };
    // One shape of the frame: a unit mesh, scaled and stretched as the shape vertex shader does
    // it, in its pose.
    struct Item {
        enum class Mesh { Cube, Capsule } mesh;
        glm::mat4 pose;
        glm::vec3 scale;
        float stretch;
        glm::vec4 colour;
        GLuint texture;  // 0: plain colour
        bool emissive;
    };

    SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // Draws into the bound framebuffer, `size` pixels.
    void draw(const Engine& engine, glm::ivec2 size);
    void setSettings(Settings settings) { settings_ = settings; }
    [[nodiscard]] Stats stats() const { return stats_; }
    // Where the last drawn frame was seen from (before the first, the default view).
    [[nodiscard]] const SceneView& lastView() const { return view_; }
    // The shapes of the last frame drawn, in drawing order.
    [[nodiscard]] const std::vector<Item>& items() const { return items_; }

private:
    struct PointLight {
        glm::vec4 place;  // position, range
        glm::vec3 colour;
    };

    void collect(const Engine& engine);
    void addShape(const GameObject& object, const glm::mat4& pose);
    void addFigure(const Engine& engine, const GameObject& object, const glm::mat4& pose);
    void addLines(const GameObject& object);
    void add(VisualShape shape, glm::vec3 size, const glm::mat4& pose, glm::vec4 colour,
             GLuint texture, bool emissive = false);
    [[nodiscard]] GLuint textureFor(const Material& material);
    void drawShadows(const SceneView& view);
    void drawSky(const SceneView& view);
    void drawItems(const SceneView& view);
    void drawItem(const GlProgram& program, const Item& item, const glm::mat4& place);

    Settings settings_;
    Stats stats_;
    SceneView view_;
    GlProgram lit_;
    // The same with the point lights, for the frames that have any.
    GlProgram litWithLights_;
    GlProgram shadow_;
    GlProgram sky_;
    GlMesh cube_;
    GlMesh capsule_;
    GLuint emptyVertexArray_ = 0;
    // Of litWithLights_.
    std::array<GLint, 4> lightPlaces_{};
    std::array<GLint, 4> lightColours_{};
    std::vector<std::pair<Texture, GLuint>> textures_;
    std::vector<Item> items_;
    std::vector<PointLight> lights_;
    glm::vec3 sunColour_{1.0f};
};
