#pragma once

// A SkinnedMesh uploaded to the GPU: attribute 0 the position, 1 the normal, 2 the two bones,
// 3 the first bone's weight, 4 the paint; its triangles in each FigureDetail (the coarse ones
// are those its shadow is drawn from, ShadowIndices.h), one after the other in one index buffer.

#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/QualityLevel.h"
#include "core/SkinnedMesh.h"
#include "platform/render/GlIndexedBuffers.h"

class GlSkinnedMesh {
public:
    explicit GlSkinnedMesh(const SkinnedMesh& mesh);
    GlSkinnedMesh(const GlSkinnedMesh&) = delete;
    GlSkinnedMesh& operator=(const GlSkinnedMesh&) = delete;

    void draw(FigureDetail detail) const;
    [[nodiscard]] int triangles(FigureDetail detail) const {
        return ranges_[static_cast<std::size_t>(detail)].count / 3;
    }

private:
    struct Range {
        std::size_t first = 0;
        GLsizei count = 0;
    };
    static constexpr std::size_t kDetails = 3;
    struct Indexed {
        std::vector<std::uint32_t> indices;
        std::array<Range, kDetails> ranges;
    };

    [[nodiscard]] static Indexed indexed(const SkinnedMesh& mesh);
    GlSkinnedMesh(const SkinnedMesh& mesh, const Indexed& indexed);

    GlIndexedBuffers buffers_;
    std::array<Range, kDetails> ranges_;
};
