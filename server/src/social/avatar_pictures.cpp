/*
 * Draws the profile pictures and the game icon in code and encodes them as PNG. Draw and DrawCoin
 * describe a picture as a function from a pixel's centre to a colour, built from overlapping Disc
 * coverages, and Paint evaluates it for each pixel. Both public functions draw on first use,
 * guarded against simultaneous first calls, and return references to strings kept in static
 * storage.
 */
#include "social/avatar_pictures.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <vector>

namespace score_server {
namespace {

struct Rgb {
    float r, g, b;
};

// Disc colour and figure colour of each picture.
constexpr std::array<std::array<Rgb, 2>, kPictureCount> kLooks{{
    {{{0.93f, 0.33f, 0.30f}, {1.00f, 0.90f, 0.80f}}},
    {{{0.20f, 0.62f, 0.95f}, {0.95f, 0.97f, 1.00f}}},
    {{{0.20f, 0.78f, 0.45f}, {0.10f, 0.25f, 0.15f}}},
    {{{1.00f, 0.78f, 0.18f}, {0.35f, 0.20f, 0.05f}}},
    {{{0.55f, 0.32f, 0.85f}, {0.98f, 0.92f, 1.00f}}},
    {{{0.90f, 0.50f, 0.15f}, {1.00f, 0.97f, 0.90f}}},
}};

// Coverage of a soft-edged disc at (x, y), one pixel of anti-aliasing.
float Disc(float x, float y, float cx, float cy, float radius) {
    float d = std::hypot(x - cx, y - cy);
    // Exactly on the radius the coverage is 0.5; half a pixel further in it reaches 1, half a
    // pixel further out 0.
    return std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
}

struct Rgba {
    float r, g, b, a;  // 0 .. 1
};

// A square picture, each pixel the colour `shade` gives its centre, as PNG bytes.
template <typename Shade>
std::string Paint(Shade shade) {
    constexpr int n = kPictureSide;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(n) * n * 4);
    // Clamping first keeps a colour outside 0 .. 1 from wrapping around in the byte.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            Rgba c = shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            std::uint8_t* p = &pixels[(static_cast<size_t>(y) * n + x) * 4];
            p[0] = byte(c.r);
            p[1] = byte(c.g);
            p[2] = byte(c.b);
            p[3] = byte(c.a);
        }
    }
    std::string bytes;
    // Captures nothing, so it converts to the plain function pointer stb wants; the string travels
    // as the context pointer.
    auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    stbi_write_png_to_func(append, &bytes, n, n, 4, pixels.data(), n * 4);
    return bytes;
}

std::string DrawCoin() {
    return Paint([](float px, float py) {
        float coin = Disc(px, py, 64, 64, 60);
        // A ring between radius 48 and 60. There green falls from 200 to 150 and blue from 46 to
        // 16, a deeper gold than the middle.
        float rim = coin - Disc(px, py, 64, 64, 48);
        float shade = 1.0f - 0.3f * (py / kPictureSide);
        return Rgba{shade, (200 - 50 * rim) / 255 * shade, (46 - 30 * rim) / 255 * shade, coin};
    });
}

std::string Draw(int index) {
    const auto& look = kLooks[static_cast<size_t>(index)];
    return Paint([&look](float px, float py) {
        float back = Disc(px, py, 64, 64, 63);
        // Head and shoulders, cut by the disc so the figure sits inside it.
        float head = Disc(px, py, 64, 50, 22);
        // The mapping stretches the disc vertically about y = 128, so it would reach up to about
        // 65. The cut at 84 leaves a gap below the head, which ends at 72.
        float body = py > 84 ? Disc(px, py * 0.8f + 25.6f, 64, 120, 42) : 0.0f;
        float figure = std::max(head, body) * back;
        // A light fall from the top keeps the disc from looking flat.
        float shade = 1.0f - 0.25f * (py / kPictureSide);
        auto mix = [&](float disc, float person) { return disc * shade * (1 - figure) + person * figure; };
        return Rgba{mix(look[0].r, look[1].r), mix(look[0].g, look[1].g), mix(look[0].b, look[1].b), back};
    });
}

}  // namespace

const std::string& AvatarPicturePng(int index) {
    static std::once_flag once;
    static std::array<std::string, kPictureCount> pictures;
    std::call_once(once, [] {
        for (int i = 0; i < kPictureCount; ++i) pictures[static_cast<size_t>(i)] = Draw(i);
    });
    // An index out of range gives the nearest picture: -1 the first, 6 the last.
    return pictures[static_cast<size_t>(std::clamp(index, 0, kPictureCount - 1))];
}

const std::string& GameIconPng() {
    static const std::string icon = DrawCoin();
    return icon;
}

}  // namespace score_server
