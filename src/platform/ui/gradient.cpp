/*
 * Blends two colours along one axis and applies the result to a vertex.
 */
#include "platform/ui/gradient.h"

namespace engine {

// With offset 0.25, t = 0.75 gives an even mix and any t up to 0.25 stays endColor.
Color Gradient::colorAt(float t) const { return lerp(endColor, startColor, clamp01(t - offset)); }

Color Gradient::vertexColor(Color base, Vec2 normalized) const {
    Color g = colorAt(mode == Mode::vertical ? normalized.y : normalized.x);
    if (replaceColor) return g;
    return {base.r * g.r, base.g * g.g, base.b * g.b, base.a * g.a};
}

}  // namespace engine
