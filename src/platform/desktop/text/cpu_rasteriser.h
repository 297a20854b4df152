#pragma once
#include <cstdint>
#include <vector>

#include "platform/desktop/text/glyph_atlas.h"
#include "platform/desktop/text/text_layout.h"

namespace engine::text {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // 4 bytes per pixel, straight alpha, top row first
    const std::uint8_t* at(int x, int y) const { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

// Draws a layout on a transparent image the size of its box (or of the text where the box has no
// size), without a GPU: for tests and screenshots. Throws std::invalid_argument if the atlas was
// reset after the layout was made, since its UVs would point at other glyphs.
RgbaImage renderToImage(const TextLayout& layout, const GlyphAtlas& atlas);

}  // namespace engine::text
