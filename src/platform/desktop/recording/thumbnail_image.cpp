/*
 * Shrinks a bottom-up RGBA frame into a top-down opaque image with a box average. Each output
 * pixel takes the mean red, green and blue of its own block of source pixels; source alpha is
 * ignored.
 */
#include "platform/desktop/recording/thumbnail_image.h"

#include <algorithm>

namespace engine {

Image makeThumbnail(const std::uint8_t* rgba, int width, int height, int maxWidth) {
    Image out;
    if (!rgba || width <= 0 || height <= 0 || maxWidth <= 0) return out;
    out.width = std::min(width, maxWidth);
    // 480×800 with a maxWidth of 240 gives 240×400. The product is taken in 64 bits, and a very
    // flat frame still gets one row.
    out.height = std::max(1, static_cast<int>(static_cast<long long>(height) * out.width / width));
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int ty = 0; ty < out.height; ++ty) {
        // Thumbnail row ty (from the top) covers source rows from the top [y0, y1).
        const int y0 = ty * height / out.height, y1 = std::max(y0 + 1, (ty + 1) * height / out.height);
        for (int tx = 0; tx < out.width; ++tx) {
            // Neighbouring blocks share their bounds, so none overlap: 5 columns shrunk to 2 give
            // [0, 2) and [2, 5).
            const int x0 = tx * width / out.width, x1 = std::max(x0 + 1, (tx + 1) * width / out.width);
            unsigned sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* row = rgba + static_cast<std::size_t>(height - 1 - y) * width * 4;
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c) sum[c] += row[x * 4 + c];
            }
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            std::uint8_t* p = &out.pixels[(static_cast<std::size_t>(ty) * out.width + tx) * 4];
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(sum[c] / n);
            p[3] = 255;  // the window is opaque
        }
    }
    return out;
}

}  // namespace engine
