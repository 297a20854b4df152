// The language flags of the language list and the settings box, simplified so they stay
// recognisable at 40 pixels.
#include <cmath>

#include "content/common/sprite_raster.h"
#include "content/scenes/scene_icons.h"

namespace content::scene_icons {
using namespace sprite_raster;

namespace {

using engine::Color;

// The flag's own coordinates: x 0..1.5 left to right, y 0..1 bottom to top (a 3:2 field).
constexpr float kLeft = 0.02f, kRight = 0.98f, kBottom = 0.18f, kTop = 0.82f;
// Units are equal on both axes: the flag covers 0.96 by 0.64 of the sprite, which is also 3:2, so
// circles stay round on a square sprite.
constexpr float kAspect = 1.5f;

constexpr Color kWhite{1, 1, 1};
constexpr Color kRed{0.82f, 0.10f, 0.16f};
constexpr Color kBlue{0.0f, 0.22f, 0.58f};
constexpr Color kYellow{1.0f, 0.80f, 0.0f};
constexpr Color kGreen{0.0f, 0.42f, 0.22f};

// Perpendicular distance to the endless line through both points, not to the segment between them.
// The points must differ, or the division is by zero.
float DistToLine(float x, float y, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0, dy = y1 - y0;
    return std::fabs(dy * (x - x0) - dx * (y - y0)) / std::sqrt(dx * dx + dy * dy);
}

// Inside a five-pointed star of outer radius r centred at (cx, cy), one point upwards.
bool InStar(float x, float y, float cx, float cy, float r) {
    constexpr float kPi = 3.14159265f;
    // With this ratio the edges of neighbouring points lie on common straight lines, as in a
    // regular pentagram.
    const float inner = r * 0.382f;
    float px[10], py[10];
    for (int k = 0; k < 10; ++k) {
        // Corners are 36 degrees apart, starting straight up; even ones are tips and odd ones
        // notches.
        const float a = kPi / 2 + static_cast<float>(k) * kPi / 5;
        const float rad = k % 2 == 0 ? r : inner;
        px[k] = cx + rad * std::cos(a);
        py[k] = cy + rad * std::sin(a);
    }
    bool in = false;  // even-odd ray test on the ten-corner outline
    // Starting j at 9 closes the outline from the last corner to the first. An edge is used only
    // if its ends lie on different sides of y, which also rules out a zero divisor for level
    // edges.
    for (int i = 0, j = 9; i < 10; j = i++)
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) in = !in;
    return in;
}

// A height exactly on a border belongs to the band below it.
Color Bands(float y, Color top, Color middle, Color bottom) { return y > 2.0f / 3 ? top : (y > 1.0f / 3 ? middle : bottom); }

Color English(float x, float y) {
    const float cross = std::fabs(x - kAspect / 2) < 0.10f || std::fabs(y - 0.5f) < 0.10f;
    const float redCross = std::fabs(x - kAspect / 2) < 0.06f || std::fabs(y - 0.5f) < 0.06f;
    // The order of tests is the order of layers: the upright cross hides the diagonals, and red is
    // tested before the wider white, leaving a white rim of 0.04.
    if (redCross) return kRed;
    if (cross) return kWhite;
    const float d = std::fmin(DistToLine(x, y, 0, 0, kAspect, 1), DistToLine(x, y, 0, 1, kAspect, 0));
    if (d < 0.04f) return kRed;
    if (d < 0.10f) return kWhite;
    return {0.0f, 0.14f, 0.45f};
}

Color Portuguese(float x, float y) {
    // The disc is tested first because it straddles the colour border at 0.6.
    if (std::hypot(x - 0.6f, y - 0.5f) < 0.2f) return kYellow;
    return x < 0.6f ? Color{0.0f, 0.40f, 0.0f} : kRed;
}

Color Arabic(float x, float y) {
    // White writing above a white sword.
    const bool sword = std::fabs(y - 0.28f) < 0.035f && x > 0.35f && x < 1.2f;
    const bool hilt = std::fabs(x - 0.42f) < 0.03f && std::fabs(y - 0.28f) < 0.09f;
    // The writing is a thick sine wave: it swings 0.09 about 0.61, and with its half thickness of
    // 0.035 reaches from 0.485 to 0.735, just inside these limits.
    const bool script = y > 0.48f && y < 0.74f && x > 0.3f && x < 1.2f &&
                        std::fabs(std::sin(x * 26.0f) * 0.09f + 0.61f - y) < 0.035f;
    return sword || hilt || script ? kWhite : kGreen;
}

Color Korean(float x, float y) {
    const float dx = x - kAspect / 2, dy = y - 0.5f;
    if (std::hypot(dx, dy) < 0.25f) {
        // The two interlocking halves, each bulging into the other.
        const bool upper = dy + 0.06f * std::sin(dx / 0.25f * 3.14159265f) > 0;
        return upper ? Color{0.80f, 0.05f, 0.20f} : kBlue;
    }
    // The four trigrams, one bar each, on the diagonals.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            const float cx = kAspect / 2 + sx * 0.48f, cy = 0.5f + sy * 0.32f;
            // These sums are not normalised, so the limits shrink by the square root of two: a bar
            // is about 0.14 long and 0.07 thick, lying square to its diagonal.
            const float along = (x - cx) * sx * sy + (y - cy) * -1.0f;  // across the diagonal
            const float across = (x - cx) + (y - cy) * sx * sy;
            if (std::fabs(along) < 0.1f && std::fabs(across) < 0.05f) return {0.05f, 0.05f, 0.05f};
        }
    return kWhite;
}

Color Chinese(float x, float y) {
    if (InStar(x, y, 0.27f, 0.73f, 0.16f)) return kYellow;
    const float small[4][2] = {{0.52f, 0.9f}, {0.62f, 0.78f}, {0.62f, 0.62f}, {0.52f, 0.5f}};
    for (const auto& s : small)
        if (InStar(x, y, s[0], s[1], 0.055f)) return kYellow;
    return {0.87f, 0.16f, 0.10f};
}

// The index is a position in AllLanguages::listLangShort, so the cases must follow that list's
// order; an index outside 0 to 10 gives a plain white flag.
Color Paint(int index, float x, float y) {
    switch (index) {
    case 0: return English(x, y);
    case 1: return Bands(y, kWhite, kBlue, kRed);
    case 2: return x < 0.5f ? Color{0.0f, 0.20f, 0.58f} : (x < 1.0f ? kWhite : Color{0.93f, 0.16f, 0.22f});
    case 3: return Bands(y, {0.05f, 0.05f, 0.05f}, {0.85f, 0.0f, 0.0f}, kYellow);
    case 4: return std::fabs(y - 0.5f) < 0.25f ? kYellow : Color{0.70f, 0.05f, 0.10f};
    case 5: return Portuguese(x, y);
    case 6: return Arabic(x, y);
    case 7: return std::hypot(x - kAspect / 2, y - 0.5f) < 0.3f ? Color{0.74f, 0.0f, 0.18f} : kWhite;
    case 8: return Korean(x, y);
    case 9: return Chinese(x, y);
    case 10: return InStar(x, y, kAspect / 2, 0.48f, 0.33f) ? kYellow : Color{0.85f, 0.10f, 0.12f};
    default: return kWhite;
    }
}

}  // namespace

SpritePtr Flag(int index, const std::string& name) {
    return Rasterise(
        name, 64, [](float u, float v) { return InRoundedRect(u, v, kLeft, kRight, kBottom, kTop, 0.04f); },
        [index](float u, float v) {
            // Maps the sprite's 0..1 coordinates to the flag's: u = 0.5 gives x = 0.75, and v =
            // 0.82 gives y = 1.
            const float x = (u - kLeft) / (kRight - kLeft) * kAspect;
            const float y = (v - kBottom) / (kTop - kBottom);
            return Paint(index, x, y);
        });
}

}  // namespace content::scene_icons
