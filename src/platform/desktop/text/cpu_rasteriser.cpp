/*
 * Paints a text layout into an RGBA image on the CPU. For each glyph quad, the pixels it touches
 * are mapped back to the atlas, and the coverage found there, times the quad's alpha, is blended
 * onto a float canvas. Later quads go over earlier ones, and the canvas becomes bytes only at the
 * end, so overlaps don't add up rounding errors.
 */
#include "platform/desktop/text/cpu_rasteriser.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::text {

RgbaImage renderToImage(const TextLayout& layout, const GlyphAtlas& atlas) {
    if (layout.atlasGeneration != atlas.generation()) {
        throw std::invalid_argument("text layout was made for an older glyph atlas; lay it out again");
    }
    RgbaImage image;
    image.width = static_cast<int>(std::ceil(layout.boxWidth > 0.0f ? layout.boxWidth : layout.width));
    image.height = static_cast<int>(std::ceil(layout.boxHeight > 0.0f ? layout.boxHeight : layout.height));
    // Empty text without a box still gives one transparent pixel.
    image.width = std::max(image.width, 1);
    image.height = std::max(image.height, 1);
    std::vector<float> canvas(static_cast<size_t>(image.width) * image.height * 4, 0.0f);  // straight alpha

    for (const GlyphQuad& quad : layout.glyphs) {
        const int x0 = std::max(0, static_cast<int>(std::floor(quad.rect.x)));
        const int y0 = std::max(0, static_cast<int>(std::floor(quad.rect.y)));
        const int x1 = std::min(image.width, static_cast<int>(std::ceil(quad.rect.x + quad.rect.width)));
        const int y1 = std::min(image.height, static_cast<int>(std::ceil(quad.rect.y + quad.rect.height)));
        for (int y = y0; y < y1; ++y) {
            // Samples at the pixel's centre: for a quad at y = 10 that is 20 high, row 10 lies 0.5
            // / 20 = 0.025 of the way from v0 to v1.
            const float v = quad.uv.v0 + (static_cast<float>(y) + 0.5f - quad.rect.y) / quad.rect.height *
                                             (quad.uv.v1 - quad.uv.v0);
            // The nearest texel is taken without filtering. The clamp covers v = 1, which would
            // index one row past the end.
            const int ay = std::clamp(static_cast<int>(v * static_cast<float>(atlas.height())), 0, atlas.height() - 1);
            for (int x = x0; x < x1; ++x) {
                const float u = quad.uv.u0 + (static_cast<float>(x) + 0.5f - quad.rect.x) / quad.rect.width *
                                                 (quad.uv.u1 - quad.uv.u0);
                const int ax = std::clamp(static_cast<int>(u * static_cast<float>(atlas.width())), 0, atlas.width() - 1);
                const float srcA = static_cast<float>(atlas.coverage(ax, ay)) / 255.0f * quad.colour.a;
                // Also keeps outA above zero for the division below.
                if (srcA <= 0.0f) continue;
                float* dst = &canvas[(static_cast<size_t>(y) * image.width + x) * 4];
                const float outA = srcA + dst[3] * (1.0f - srcA);
                const float src[3] = {quad.colour.r, quad.colour.g, quad.colour.b};
                for (int c = 0; c < 3; ++c) {
                    // Straight alpha needs colours weighted by their alpha and divided by the
                    // result. Red at 0.5 over opaque blue gives (0.5, 0, 0.5).
                    dst[c] = (src[c] * srcA + dst[c] * dst[3] * (1.0f - srcA)) / outA;
                }
                // Set after the loop, which still needs the old alpha.
                dst[3] = outA;
            }
        }
    }
    image.pixels.resize(canvas.size());
    std::transform(canvas.begin(), canvas.end(), image.pixels.begin(), [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    });
    return image;
}

}  // namespace engine::text
