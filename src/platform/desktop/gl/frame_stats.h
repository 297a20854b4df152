#pragma once
#include <cstddef>

namespace engine::gl {

// What one frame asked of GL, counted where the calls are made: a software renderer's cost follows
// the triangles (vertex shading and binning run on the calling thread) and, less, the draws and the
// state between them, so a benchmark reports these beside its times.
struct FrameStats {
    std::size_t draws = 0;
    std::size_t triangles = 0;
    std::size_t programChanges = 0;
    std::size_t textureBinds = 0;

    void countDraw(std::size_t indices) {
        ++draws;
        triangles += indices / 3;
    }
    FrameStats& operator+=(const FrameStats& o) {
        draws += o.draws;
        triangles += o.triangles;
        programChanges += o.programChanges;
        textureBinds += o.textureBinds;
        return *this;
    }
};

}  // namespace engine::gl
