/*
 * Turns one engine frame into a single vertex and index buffer, then redraws it on each draw().
 * The constructor's order matters: size and view come first, then programs and sky, then upload(),
 * which needs the view for culling and the sky for its triangle count. upload() sorts shapes,
 * figures and shadow casters into Batches, whose ranges drawScene() replays through drawRanges().
 * A current GL context is needed throughout, by the destructor too.
 */
#include "bench/SamePictureBaseline.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "bench/WorldVertices.h"
#include "core/Engine.h"
#include "platform/render/SceneLight.h"
#include "platform/render/ShadowIndices.h"
#include "platform/render/ShapeInstances.h"
#include "platform/render/TextureUpload.h"
#include "platform/render/ViewFrustum.h"
#include "platform/ui/CanvasPainter.h"

namespace {

// The vertices of each way of drawing (texture, glowing), in the order the game first draws it.
class Batches {
public:
    // Finds the batch by a linear search, or adds an empty one at the end. The reference points
    // into a vector, so it holds only until a call with a new key, which may move the batches.
    WorldMesh& of(const std::optional<Texture>& texture, bool emissive) {
        for (auto& [key, mesh] : batches_) {
            if (key.first == texture && key.second == emissive) return mesh;
        }
        return batches_.emplace_back(std::pair(texture, emissive), WorldMesh{}).second;
    }
    // Appends the batches to `buffer` as one range of indices each.
    std::vector<SamePictureBaseline::Range> into(WorldMesh& buffer) const;

private:
    std::vector<std::pair<std::pair<std::optional<Texture>, bool>, WorldMesh>> batches_;
};

}  // namespace

SamePictureBaseline::SamePictureBaseline(const Engine& engine, const QualityLevel& quality,
                                         glm::ivec2 window, Log& log)
    : window_(window), quality_(quality), ui_(log) {
    const DrawList& list = engine.drawList();
    size_ = target_.begin(window, quality.resolutionScale, quality.antiAliasing);
    // Only the target's size was wanted here, for the view's aspect ratio, so the window's
    // framebuffer is bound again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    view_ = SceneView::of(list.camera, static_cast<float>(size_.x) / static_cast<float>(size_.y));
    const SceneLight light = SceneLight::of(list);
    litPass_ = light.places.empty() ? 0u : SceneProgram::kPointLights;
    // Once: the programs are the yardstick's own, so their uniforms keep from frame to frame.
    for (const unsigned pass : {litPass_, unsigned{SceneProgram::kShadow}}) {
        for (const bool emissive : {false, true}) {
            for (const bool textured : {false, true}) {
                const unsigned variant = SceneProgram::variantFor(pass, emissive, textured);
                if (programs_[variant]) continue;
                programs_[variant] = std::make_unique<SceneProgram>(variant);
                light.setUniforms(*programs_[variant], view_);
            }
        }
    }
    // Prepared once, or never where the level draws no sky: then it draws nothing.
    if (drawsSky(quality_, view_)) sky_.prepare(view_, light);
    horizon_ = light.skyColours(view_).horizon;
    upload(engine);

    items_ = layOutCanvases(engine, glm::vec2(window));
    touch_.layOut(items_, glm::vec2(window));
    // Taken out before the split, so that no layer paints an item the touch controls stand in for.
    std::erase_if(items_, [this](const UiItem& item) { return touch_.replaces(item); });
    layers_ = splitByRenderMode(items_);
}

SamePictureBaseline::~SamePictureBaseline() {
    // Only lit ranges are given textures; glDeleteTextures ignores the 0 of an untextured one.
    for (const Range& range : litRanges_) glDeleteTextures(1, &range.textureName);
}

std::vector<SamePictureBaseline::Range> Batches::into(WorldMesh& buffer) const {
    std::vector<SamePictureBaseline::Range> ranges;
    for (const auto& [key, mesh] : batches_) {
        // The start is read before the append grows the buffer: batches of 36 and 12 indices
        // become ranges starting at 0 and 36.
        ranges.push_back({buffer.indices.size(), static_cast<GLsizei>(mesh.indices.size()),
                          key.first, key.second, 0});
        buffer.append(mesh);
    }
    return ranges;
}

void SamePictureBaseline::upload(const Engine& engine) {
    const DrawList& list = engine.drawList();
    std::vector<ShapeMesh> meshes;
    // meshOf() indexes this list by the enum's value, so kUnitMeshes has to list the meshes in
    // that order, from 0.
    for (const UnitMesh mesh : kUnitMeshes) meshes.push_back(ShapeMesh::of(mesh));
    const auto meshOf = [&](UnitMesh mesh) -> const ShapeMesh& {
        return meshes[static_cast<std::size_t>(mesh)];
    };
    // What the game leaves out, the yardstick leaves out: shapes out of view, their shadows
    // when the level has none, and the detail the level does without.
    ShapeInstances shapes;
    shapes.fill(list, ViewFrustum(view_.viewProjection()),
                quality_.shadows ? std::optional(flattenOntoGround()) : std::nullopt, quality_);
    Batches lit;
    for (const ShapeRun& run : shapes.runs) {
        WorldMesh& into = lit.of(run.texture, run.emissive);
        for (std::size_t i = run.first; i < run.first + run.count; ++i)
            into.appendShape(meshOf(run.mesh), shapes.instances[i]);
    }
    // The figures apart, after a flush, as the game draws them.
    Batches figures;
    for (const DrawFigure& figure : list.figures) {
        figures.of(std::nullopt, false)
            .appendFigure(figure,
                          figureIndices(*figure.mesh, seenDetail(quality_.figures, figure.small)));
    }
    Batches casters;
    WorldMesh& cast = casters.of(std::nullopt, false);
    for (const ShapeRun& run : shapes.shadowRuns) {
        for (std::size_t i = run.first; i < run.first + run.count; ++i)
            cast.appendShape(meshOf(run.mesh), shapes.instances[i]);
    }
    for (const DrawFigure& figure : list.figures)
        cast.appendFigure(
            figure, figureIndices(*figure.mesh, seenDetail(quality_.figureShadows, figure.small)));

    WorldMesh buffer;
    litRanges_ = lit.into(buffer);
    figureRanges_ = figures.into(buffer);
    shadowRanges_ = casters.into(buffer);
    for (Range& range : litRanges_) {
        // A texture without a size gets no GL name, and drawRanges() then picks the untextured
        // program for its range.
        if (range.texture && range.texture->size > 0)
            range.textureName = uploadTexture(*range.texture);
    }
    const auto trianglesIn = [](const std::vector<Range>& ranges) {
        int triangles = 0;
        for (const Range& range : ranges) triangles += range.count / 3;
        return triangles;
    };
    // Summed once, since the buffer stays the same from frame to frame. The shadow ranges count
    // only where drawScene() draws them.
    triangles_ = trianglesIn(litRanges_) + trianglesIn(figureRanges_) +
                 (quality_.shadows ? trianglesIn(shadowRanges_) : 0) + sky_.triangles();

    buffers_ = buffer.upload();
    // The shape shader's per-instance colour comes per vertex; its pose, scale and stretch stay
    // at their constants (drawScene): the vertices are in world space already.
    buffer.describe(0, 1, 8);
    glBindVertexArray(0);
}

// Needs buffers_ bound and texture unit 0 active, as drawScene() sets them. The offset is in
// bytes: a range starting at index 36 begins at byte 144.
void SamePictureBaseline::drawRanges(unsigned pass, const std::vector<Range>& ranges) {
    for (const Range& range : ranges) {
        programs_[SceneProgram::variantFor(pass, range.emissive, range.textureName != 0)]->use();
        if (range.textureName) glBindTexture(GL_TEXTURE_2D, range.textureName);
        glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
}

void SamePictureBaseline::drawScene() {
    const glm::ivec2 size = target_.begin(window_, quality_.resolutionScale, quality_.antiAliasing);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the write masks, and the shadow pass leaves depth writes off when no sky
    // follows, so the masks are opened before clearing.
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClearColor(horizon_.r, horizon_.g, horizon_.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    buffers_->bind();
    // Generic attributes without an array: world space needs no pose, no scale, no stretch.
    glVertexAttrib1f(2, 0.0f);
    // A mat4 attribute takes four locations, one per column: 3 to 6 here, with column 2 at
    // location 5 as (0, 0, 1, 0).
    for (GLuint column = 0; column < 4; ++column) {
        glm::vec4 identity(0.0f);
        identity[static_cast<int>(column)] = 1.0f;
        glVertexAttrib4fv(3 + column, glm::value_ptr(identity));
    }
    glVertexAttrib4f(7, 1.0f, 1.0f, 1.0f, 0.0f);
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    drawRanges(litPass_, litRanges_);
    glFlush();
    drawRanges(litPass_, figureRanges_);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);

    if (quality_.shadows) {
        glDepthMask(GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        // The first shadow triangle on a pixel finds 0 and raises it to 1, so later ones fail
        // there and overlapping shadows darken the ground once. A fragment that fails the depth
        // test leaves the count as it was.
        glStencilFunc(GL_EQUAL, 0, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glEnable(GL_BLEND);
        // Multiplies the colour already there by the shadow's: 0.6 under 0.5 becomes 0.3.
        glBlendFunc(GL_ZERO, GL_SRC_COLOR);
        // Only the sun-facing triangles: the others would cover the same ground again.
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        drawRanges(SceneProgram::kShadow, shadowRanges_);
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glDisable(GL_BLEND);
        glDisable(GL_STENCIL_TEST);
    }

    if (sky_.draw()) {
        ++drawCalls_;
        glDepthMask(GL_TRUE);
    }
}

void SamePictureBaseline::paintCameraCanvases(glm::ivec2 pixels) {
    ui_.begin(glm::vec2(window_), pixels);
    ::paintCameraCanvases(ui_, layers_.camera, view_, glm::vec2(window_), nullptr);
    ui_.end();
}

// Camera canvases go into the scene's own target when it is not stretched; otherwise they wait
// until after finish(), so that they are painted at the window's resolution and not scaled with
// the scene. stretched() is asked after drawScene(), whose begin() sets up the target for this
// frame. The overlay and then the touch controls come last in both cases.
void SamePictureBaseline::draw() {
    drawCalls_ = 0;
    drawScene();
    const bool stretched = target_.stretched();
    if (!stretched) paintCameraCanvases(size_);
    // True only when camera canvases are still to be painted over the stretched picture.
    target_.finish(stretched && !layers_.camera.empty());
    if (stretched) paintCameraCanvases(window_);
    ui_.begin(glm::vec2(window_), window_);
    ::paintCanvases(ui_, layers_.overlay, glm::vec2(window_), nullptr);
    touch_.paint(ui_);
    ui_.end();
    ui_.endFrame();
    drawCalls_ += ui_.drawCalls();
}
