#pragma once

// The render yardstick: the picture the game draws for one frame at one quality level, drawn by
// hand with as few GL calls as it takes. The same pixels go through the game's own shaders (the
// scene's size and samples, the sun's shadows, the sky, the textures, the canvases at the
// window's size, the resolve or stretch), but every mesh is moved into world space once, ahead
// of time, into one vertex buffer; each pass is one program whose uniforms are set once, and
// draws one range of that buffer per texture. A frame is then a handful of draws and no lookups.
// Like the game, it flushes once the shapes are drawn, before the figures, so that a software
// renderer's threads start on the picture while the rest is laid out.

#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "core/QualityLevel.h"
#include "core/Texture.h"
#include "platform/render/GlIndexedBuffers.h"
#include "platform/render/SceneLight.h"
#include "platform/render/SceneProgram.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/SceneView.h"
#include "platform/render/SkyPass.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiPainter.h"
#include "platform/window/TouchControls.h"

class Engine;
class Log;

class SamePictureBaseline {
public:
    // The engine's last frame as the game's window of `window` pixels draws it at `quality`.
    SamePictureBaseline(const Engine& engine, const QualityLevel& quality, glm::ivec2 window,
                        Log& log);
    SamePictureBaseline(const SamePictureBaseline&) = delete;
    SamePictureBaseline& operator=(const SamePictureBaseline&) = delete;
    ~SamePictureBaseline();

    // Into the window's framebuffer.
    void draw();

    [[nodiscard]] int drawCalls() const { return drawCalls_; }
    [[nodiscard]] int triangles() const { return triangles_; }

    // Indices [first, first + count) of the buffer, drawn in one call.
    struct Range {
        std::size_t first = 0;
        GLsizei count = 0;
        std::optional<Texture> texture;
        bool emissive = false;
        GLuint textureName = 0;
    };

private:
    void upload(const Engine& engine);
    void drawScene();
    // `pass`: the lit variant bits (point lights or none), or the shadow.
    void drawRanges(unsigned pass, const std::vector<Range>& ranges);
    void paintCameraCanvases(glm::ivec2 pixels);

    glm::ivec2 window_;
    QualityLevel quality_;
    // The game's own: its resolve or stretch is a blit or two, as few calls as they take.
    SceneTarget target_;
    glm::ivec2 size_;
    SceneView view_;
    // What the picture starts as where the quality level draws no sky.
    glm::vec3 horizon_{0.0f};
    unsigned litPass_ = 0;
    std::array<std::unique_ptr<SceneProgram>, SceneProgram::kVariants> programs_;
    SkyPass sky_;
    std::unique_ptr<GlIndexedBuffers> buffers_;
    std::vector<Range> litRanges_;
    std::vector<Range> figureRanges_;
    std::vector<Range> shadowRanges_;
    UiPainter ui_;
    TouchControls touch_;
    std::vector<UiItem> items_;
    CanvasLayers layers_;
    int drawCalls_ = 0;
    int triangles_ = 0;
};
