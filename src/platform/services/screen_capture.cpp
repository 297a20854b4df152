/*
 * Scales an image by averaging, for each output pixel, the block of source pixels it covers,
 * channel by channel.
 */
#include "platform/services/screen_capture.h"

#include <algorithm>

namespace engine {

Image resizeImage(const Image& image, int width, int height) {
    Image out;
    if (!image.isValid() || width <= 0 || height <= 0) return out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // Integer division makes the blocks meet: 5 rows to 2 gives source rows 0-1 and 2-4. When
        // enlarging, the max keeps at least one row: 2 rows to 4 reads source rows 0, 0, 1, 1.
        const int y0 = y * image.height / height;
        const int y1 = std::max(y0 + 1, (y + 1) * image.height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * image.width / width;
            const int x1 = std::max(x0 + 1, (x + 1) * image.width / width);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(sy) * image.width + sx) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            // At least 1, since both spans are; the average is rounded down.
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            std::uint8_t* q = &out.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            for (int c = 0; c < 4; ++c) q[c] = static_cast<std::uint8_t>(sum[c] / n);
        }
    }
    return out;
}

}  // namespace engine
