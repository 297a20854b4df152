/*
 * Helpers that judge a screenshot by its colours. pixelAt lifts one pixel out of the RGBA bytes
 * into integers, so differences can go negative without wrapping, and meanX runs a predicate such
 * as isMagenta over a box to find where a coloured thing stands.
 */
#pragma once
#include <cstdint>
#include <cstdlib>

#include "platform/core/math.h"
#include "platform/services/image_codec.h"

// Reading screenshots (rows from the top) in tests.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline Rgb pixelAt(const engine::Image& image, int x, int y) {
    // Four bytes a pixel, rows packed without padding; x and y must lie inside the image.
    const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

inline int colourDistance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Adding 0.5 rounds instead of truncating: 0.5 becomes 128.
inline Rgb toRgb(engine::Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

// Mean x of the pixels a predicate picks inside a box; -1 when none.
template <class Pick>
double meanX(const engine::Image& image, int x0, int y0, int x1, int y1, Pick pick, int* count = nullptr) {
    double sum = 0;
    int n = 0;
    // x1 and y1 are exclusive.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pick(pixelAt(image, x, y))) {
                sum += x;
                ++n;
            }
    if (count) *count = n;
    return n ? sum / n : -1;
}

inline bool isMagenta(Rgb p) { return p.r > p.g + 60 && p.b > p.g + 60 && std::abs(p.r - p.b) < 60; }
inline bool isCyan(Rgb p) { return p.g > p.r + 60 && p.b > p.r + 60 && std::abs(p.g - p.b) < 60; }
inline bool isRed(Rgb p) { return p.r > 150 && p.g < 80 && p.b < 80; }
