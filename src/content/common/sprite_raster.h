#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/ui/sprite.h"

// Sprites drawn in code: a shape test rasterised into anti-aliased RGBA, plus the small shape tests
// the menu icons and the message boxes are made of. Coordinates are u, v in 0..1, v upwards.
namespace content::sprite_raster {

using SpritePtr = std::shared_ptr<const engine::Sprite>;
using Shape = std::function<bool(float u, float v)>;
using Paint = std::function<engine::Color(float u, float v)>;

// A size × size sprite whose alpha is the shape's coverage (4 × 4 samples per pixel, so edges stay
// smooth at any scale). Without `paint` the colour is white, to be tinted by the image; `border` is
// the 9-slice border in pixels (zero: not sliced).
SpritePtr Rasterise(const std::string& name, int size, const Shape& inside, const Paint& paint = {},
                    engine::Vec4 border = {});

float Dist(float u, float v, float cx, float cy);
bool InRect(float u, float v, float x0, float x1, float y0, float y1);
// Inside the triangle a-b-c (either winding).
bool InTriangle(float u, float v, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
// Inside the rectangle x0..x1 × y0..y1 with corners rounded by radius r.
bool InRoundedRect(float u, float v, float x0, float x1, float y0, float y1, float r);

}  // namespace content::sprite_raster
