/*
 * Turns view depth into the bend's sideways and vertical shift and into the fog's strength.
 */
#include "platform/render/render_settings.h"

#include <algorithm>

namespace engine {

Vec2 RenderSettings::bendShiftAt(float depth) const {
    float dx = std::max(0.0f, depth - bendOffsetX);
    float dy = std::max(0.0f, depth - bendOffsetY);
    return {bendX * dx * dx, bendY * dy * dy};
}

Vec3 RenderSettings::bend(Vec3 v) const {
    Vec2 s = bendShiftAt(v.z);
    return {v.x + s.x, v.y + s.y, v.z};
}

float RenderSettings::fogAmount(float depth) const {
    if (!fog) return 0;
    // An empty or reversed range would divide by zero or flip the ramp, so fog becomes a step at
    // fogEnd.
    if (fogEnd <= fogStart) return depth >= fogEnd ? 1.0f : 0.0f;
    return clamp01((depth - fogStart) / (fogEnd - fogStart));
}

}  // namespace engine
