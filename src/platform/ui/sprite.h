#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

// A picture the UI can show: a rectangle of a texture's RGBA pixels. Several sprites may share one
// texture's pixels (an atlas); the renderer uploads each distinct pixel buffer once.
struct Sprite {
    std::string name;
    std::shared_ptr<const std::vector<std::uint8_t>> pixels;  // RGBA8, rows from the bottom up
    int width = 0;   // texture size in pixels
    int height = 0;
    // The sprite's part of the texture in pixels (x, y from the bottom left, w, h).
    int rectX = 0, rectY = 0, rectW = 0, rectH = 0;
    // 9-slice border in sprite pixels: left, bottom, right, top. Zero means no slicing on that side.
    Vec4 border;

    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    Vec2 size() const { return {static_cast<float>(rectW), static_cast<float>(rectH)}; }

    // A sprite covering a whole new texture of w × h pixels (all of `rgba`, which must hold w*h*4 bytes).
    static std::shared_ptr<const Sprite> fromPixels(std::string name, std::vector<std::uint8_t> rgba, int w, int h);
    // A w × h sprite of one colour.
    static std::shared_ptr<const Sprite> solid(std::string name, Color c, int w = 4, int h = 4);
};

}  // namespace engine
