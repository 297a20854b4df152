/*
 * Turns a yes/no shape test into the pixels of a sprite. Rasterise samples the shape for the alpha
 * and the paint for the colour, while the small geometry tests below serve as building blocks for
 * such shapes. None of them keeps state between calls.
 */
#include "content/common/sprite_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content::sprite_raster {
namespace {

// Clamps first, because converting an out-of-range float to a byte is undefined. The fraction is
// cut off: 0.5 gives 127.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255); }

}  // namespace

SpritePtr Rasterise(const std::string& name, int size, const Shape& inside, const Paint& paint, engine::Vec4 border) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside((x + (sx + 0.5f) / 4) / size, (y + (sy + 0.5f) / 4) / size) ? 1 : 0;
            // Colour is taken once, at the pixel's centre; only the coverage is supersampled.
            const float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
            const engine::Color c = paint ? paint(u, v) : engine::Color::white();
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            // Scales 0..16 hits to 0..255 in integers: 8 hits give 127, 16 give 255.
            p[3] = static_cast<std::uint8_t>(hits * 255 / 16);
        }
    SpritePtr made = engine::Sprite::fromPixels(name, std::move(rgba), size, size);
    if (!made || border == engine::Vec4{}) return made;
    // The finished sprite is const, so the border is set on a copy.
    auto sliced = std::make_shared<engine::Sprite>(*made);
    sliced->border = border;
    return sliced;
}

float Dist(float u, float v, float cx, float cy) { return std::hypot(u - cx, v - cy); }

bool InRect(float u, float v, float x0, float x1, float y0, float y1) {
    return u >= x0 && u <= x1 && v >= y0 && v <= y1;
}

bool InTriangle(float u, float v, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    auto side = [&](engine::Vec2 p, engine::Vec2 q) { return (q.x - p.x) * (v - p.y) - (q.y - p.y) * (u - p.x); };
    const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    // A point on an edge gives a zero, which sets neither flag, so edges count as inside.
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

bool InRoundedRect(float u, float v, float x0, float x1, float y0, float y1, float r) {
    // Finds the nearest point of the rectangle shrunk by r. This needs r to be at most half of the
    // shorter side, or the clamp bounds cross. With the unit square and r = 0.2, the point (0.05,
    // 0.05) is about 0.21 from (0.2, 0.2) and falls outside.
    const float cx = std::clamp(u, x0 + r, x1 - r), cy = std::clamp(v, y0 + r, y1 - r);
    return Dist(u, v, cx, cy) <= r;
}

}  // namespace content::sprite_raster
