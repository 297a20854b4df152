/*
 * Draws icon sprites from yes-or-no tests: Rasterise takes a lambda that says whether a point (u,
 * v) of a unit square, v growing upwards, belongs to the shape. Each sprite is kept in a
 * function-local static, so the first call draws it and later calls hand out the same shared
 * pointer. Avatar and PowerUp pass a second lambda that picks a colour per point; the others give
 * a shape alone and leave the colour to the image's tint. Parts of an icon are joined with "or",
 * so they may overlap freely.
 */
#include "content/scenes/scene_icons.h"

#include <cmath>
#include <vector>

#include "content/common/sprite_raster.h"

namespace content::scene_icons {
// Shapes and the rasteriser are shared with the other code-drawn sprites.
using namespace sprite_raster;

SpritePtr Pause() {
    static SpritePtr s = Rasterise("icon_pause", 64, [](float u, float v) {
        // The bars mirror each other about u = 0.5: 1 - 0.42 = 0.58 and 1 - 0.24 = 0.76.
        return InRoundedRect(u, v, 0.24f, 0.42f, 0.18f, 0.82f, 0.05f) ||
               InRoundedRect(u, v, 0.58f, 0.76f, 0.18f, 0.82f, 0.05f);
    });
    return s;
}

SpritePtr Star() {
    static SpritePtr s = [] {
        // Ten corners, alternating outer and inner radius, the first pointing straight up.
        std::vector<engine::Vec2> corners;
        for (int i = 0; i < 10; ++i) {
            const float a = 3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
            // Corner 0 lands at (0.5, 0.98); corner 1, 36 degrees further round on the short
            // radius, at about (0.38, 0.66).
            const float r = i % 2 == 0 ? 0.48f : 0.2f;
            corners.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
        }
        return Rasterise("icon_star", 64, [corners](float u, float v) {
            bool inside = false;  // even-odd crossings of a ray to the right
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const engine::Vec2 a = corners[i], b = corners[j];
                // An edge counts only when its ends lie on different sides of v. That also drops
                // level edges, so b.y - a.y is never zero in the division.
                if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            return inside;
        });
    }();
    return s;
}

SpritePtr Person() {
    static SpritePtr s = Rasterise("icon_person", 64, [](float u, float v) {
        // The shoulders are a circle around v = 0.12 that peaks at 0.48, while the head ends at
        // 0.54; the gap of 0.06 keeps the two apart.
        return Dist(u, v, 0.5f, 0.7f) <= 0.16f || (v < 0.5f && v > 0.1f && Dist(u, v, 0.5f, 0.12f) <= 0.36f);
    });
    return s;
}

SpritePtr Cart() {
    static SpritePtr s = Rasterise("icon_cart", 64, [](float u, float v) {
        // The two triangles share the diagonal from (0.18, 0.72) to (0.74, 0.38) and together fill
        // a basket that narrows downwards.
        const bool basket = InTriangle(u, v, {0.18f, 0.72f}, {0.86f, 0.72f}, {0.74f, 0.38f}) ||
                            InTriangle(u, v, {0.18f, 0.72f}, {0.74f, 0.38f}, {0.30f, 0.38f});
        const bool handle = InRect(u, v, 0.08f, 0.22f, 0.72f, 0.8f);
        const bool wheels = Dist(u, v, 0.34f, 0.22f) <= 0.08f || Dist(u, v, 0.70f, 0.22f) <= 0.08f;
        return basket || handle || wheels;
    });
    return s;
}

SpritePtr Globe() {
    static SpritePtr s = Rasterise("icon_globe", 64, [](float u, float v) {
        const float d = Dist(u, v, 0.5f, 0.5f);
        if (d > 0.42f) return false;
        if (d > 0.36f) return true;
        // Stretching u by 2.2 about the centre turns the circle test into an upright ellipse,
        // about 0.42 / 2.2 = 0.19 wide to each side. The rim and the outside have already
        // returned, so these lines stay within the disc.
        const bool meridian = std::fabs(u - 0.5f) < 0.035f || std::fabs(Dist(u * 2.2f - 0.6f, v, 0.5f, 0.5f) - 0.42f) < 0.04f;
        const bool parallel = std::fabs(v - 0.5f) < 0.035f;
        return meridian || parallel;
    });
    return s;
}

SpritePtr Lightning() {
    static SpritePtr s = Rasterise("icon_booster", 64, [](float u, float v) {
        // The second triangle is the first turned half a circle about the centre, (0.58, 0.95)
        // becoming (0.42, 0.05); the small rectangle fills the joint between them.
        return InTriangle(u, v, {0.58f, 0.95f}, {0.22f, 0.45f}, {0.52f, 0.45f}) ||
               InTriangle(u, v, {0.42f, 0.05f}, {0.78f, 0.55f}, {0.48f, 0.55f}) ||
               InRect(u, v, 0.40f, 0.60f, 0.42f, 0.58f);
    });
    return s;
}

SpritePtr Rocket() {
    static SpritePtr s = Rasterise("icon_headstart", 64, [](float u, float v) {
        const bool body = InRoundedRect(u, v, 0.38f, 0.62f, 0.25f, 0.72f, 0.1f);
        // The nose starts at 0.70, below the body's top at 0.72, to cover part of its rounded
        // corners.
        const bool nose = InTriangle(u, v, {0.38f, 0.70f}, {0.62f, 0.70f}, {0.5f, 0.95f});
        const bool fins = InTriangle(u, v, {0.38f, 0.45f}, {0.38f, 0.22f}, {0.22f, 0.16f}) ||
                          InTriangle(u, v, {0.62f, 0.45f}, {0.62f, 0.22f}, {0.78f, 0.16f});
        const bool flame = InTriangle(u, v, {0.42f, 0.22f}, {0.58f, 0.22f}, {0.5f, 0.04f});
        return body || nose || fins || flame;
    });
    return s;
}

SpritePtr Board() {
    static SpritePtr s = Rasterise("icon_board", 64, [](float u, float v) {
        // Turns the point by 45 degrees so that the board can be tested as an upright rectangle.
        // (0.2, 0.8) gives x = -0.42, y = 0 and is inside, so the board runs from upper left to
        // lower right.
        const float x = (u - 0.5f) * 0.7071f - (v - 0.5f) * 0.7071f;
        const float y = (u - 0.5f) * 0.7071f + (v - 0.5f) * 0.7071f;
        return InRoundedRect(x, y, -0.44f, 0.44f, -0.13f, 0.13f, 0.12f);
    });
    return s;
}

SpritePtr Checklist() {
    static SpritePtr s = Rasterise("icon_missions", 64, [](float u, float v) {
        bool on = false;
        for (float row : {0.75f, 0.5f, 0.25f}) {
            on = on || Dist(u, v, 0.22f, row) <= 0.07f;
            on = on || InRoundedRect(u, v, 0.36f, 0.86f, row - 0.05f, row + 0.05f, 0.04f);
        }
        return on;
    });
    return s;
}

SpritePtr Target() {
    static SpritePtr s = Rasterise("icon_challenge", 64, [](float u, float v) {
        const float d = Dist(u, v, 0.5f, 0.5f);
        return d <= 0.08f || (d >= 0.18f && d <= 0.27f) || (d >= 0.37f && d <= 0.46f);
    });
    return s;
}

SpritePtr Lock() {
    static SpritePtr s = Rasterise("icon_lock", 64, [](float u, float v) {
        const float d = Dist(u, v, 0.5f, 0.58f);
        // Only the upper part of the ring is kept. It starts at 0.55, just under the body's top at
        // 0.56, so no seam shows between them.
        const bool shackle = v > 0.55f && d <= 0.24f && d >= 0.15f;
        return shackle || InRoundedRect(u, v, 0.22f, 0.78f, 0.1f, 0.56f, 0.06f);
    });
    return s;
}

SpritePtr Avatar() {
    // The first lambda cuts the whole disc and the second only colours it, so the figure's
    // shoulders are clipped by the disc's edge.
    static SpritePtr s = Rasterise(
        "icon_avatar_null", 96, [](float u, float v) { return Dist(u, v, 0.5f, 0.5f) <= 0.5f; },
        [](float u, float v) {
            const bool figure = Dist(u, v, 0.5f, 0.62f) <= 0.17f || (v < 0.42f && Dist(u, v, 0.5f, 0.05f) <= 0.36f);
            return figure ? engine::Color(0.92f, 0.94f, 1.0f) : engine::Color(0.45f, 0.55f, 0.78f);
        });
    return s;
}

SpritePtr PowerUp(int index) {
    static const engine::Color colours[] = {{1, 0.85f, 0.2f}, {0.3f, 0.6f, 1},  {0.3f, 1, 0.3f},   {1, 0.2f, 0.2f},
                                            {0.7f, 0.7f, 0.8f}, {0.2f, 0.4f, 1}, {1, 0.85f, 0.1f}, {1, 0.4f, 0.9f}};
    // One empty slot per colour, filled when that badge is first asked for.
    static std::vector<SpritePtr> made(std::size(colours));
    // Wraps any index into the eight colours: 9 gives 1, and -1 gives 7 because the unsigned range
    // is a multiple of eight.
    const std::size_t i = static_cast<std::size_t>(index) % std::size(colours);
    if (!made[i]) {
        const engine::Color c = colours[i];
        made[i] = Rasterise(
            "icon_item_" + std::to_string(i), 64,
            [](float u, float v) { return InRoundedRect(u, v, 0.06f, 0.94f, 0.06f, 0.94f, 0.2f); },
            [c](float u, float v) {
                // Lightens the upper part of the badge by 0.15 per channel, so 0.3 becomes 0.45
                // above v = 0.55.
                const float shine = v > 0.55f ? 0.15f : 0.0f;
                return engine::Color(c.r + shine, c.g + shine, c.b + shine);
            });
    }
    return made[i];
}

}  // namespace content::scene_icons
