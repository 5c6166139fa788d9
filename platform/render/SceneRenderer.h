#pragma once

// Draws a frame's DrawList: shapes in their materials, many alike shapes in one call; skinned
// figures, each in one call with its bones and paints; the laser's lines and effects' particles
// glowing; point lights (the muzzle flash); the sun with the shadows it casts on the ground;
// and the scene's sky, with its haze over what is far away. Needs a current GL context, and a
// stencil buffer for shadows that overlap to darken the ground only once. It decides nothing
// about the game: what it draws is the list.

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "core/DrawList.h"
#include "core/GraphicsQuality.h"
#include "core/Texture.h"
#include "platform/render/GlSkinnedMesh.h"
#include "platform/render/GlUnitMeshes.h"
#include "platform/render/SceneLight.h"
#include "platform/render/SceneProgram.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShapeInstances.h"
#include "platform/render/SkyPass.h"

class SceneRenderer {
public:
    // Of the last frame drawn.
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };

    SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // Draws `list` into the bound framebuffer, `size` pixels.
    void draw(const DrawList& list, glm::ivec2 size);
    // What the scene is drawn with from the next frame on; its size and samples are the
    // framebuffer's (SceneTarget).
    void setQuality(const QualityLevel& quality) { quality_ = quality; }
    [[nodiscard]] Stats stats() const { return stats_; }
    // Where the last drawn frame was seen from (before the first, the default view).
    [[nodiscard]] const SceneView& lastView() const { return view_; }

private:
    // Each figure's bones carried into the world, for both passes that draw it.
    void placeFigures(const DrawList& list);
    // Binds the lit shader's `variant`, made the first time it is asked for; its uniforms of
    // the frame are set the first time a frame uses it.
    const SceneProgram& use(unsigned variant);
    [[nodiscard]] GLuint textureFor(const Texture& texture);
    [[nodiscard]] const GlSkinnedMesh& meshFor(const std::shared_ptr<const SkinnedMesh>& mesh);
    // `pass`: the variant bits the pass draws with (point lights, or the shadow).
    void drawRuns(const std::vector<ShapeRun>& runs, unsigned pass);
    void drawFigures(const DrawList& list, unsigned pass);
    void drawLit(const DrawList& list);
    void drawShadows(const DrawList& list);

    QualityLevel quality_ = kQualityLevels[GraphicsQuality::kDefaultLevel];
    Stats stats_;
    SceneView view_;
    std::array<std::unique_ptr<SceneProgram>, SceneProgram::kVariants> programs_;
    // The variants whose uniforms of this frame are set, a bit each.
    std::uint32_t primed_ = 0;
    std::vector<std::array<glm::mat4, kBoneCount>> palettes_;
    SkyPass sky_;
    GlUnitMeshes unitMeshes_;
    GLuint instanceBuffer_ = 0;
    ShapeInstances shapes_;
    // This frame's.
    SceneLight light_;
    std::vector<std::pair<Texture, GLuint>> textures_;
    std::vector<std::pair<std::weak_ptr<const SkinnedMesh>, std::unique_ptr<GlSkinnedMesh>>>
        meshes_;
};
