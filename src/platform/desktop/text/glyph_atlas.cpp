/*
 * Keeps glyph bitmaps in one image of a byte per pixel, with a map from key to position. add asks
 * the packer for a rectangle, copies the rows in, then raises the version and widens the dirty row
 * range for whoever uploads the image. Single glyphs are not removed: reset empties pixels, packer
 * and map together, because the three must agree.
 */
#include "platform/desktop/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine::text {

GlyphAtlas::GlyphAtlas(int width, int height)
    : width_(width), height_(height), packer_(std::max(width, 1), std::max(height, 1)) {
    // The packer is built before this check runs, hence the clamping to 1 in its arguments.
    if (width <= 0 || height <= 0) throw std::invalid_argument("glyph atlas size must be positive");
    pixels_.assign(static_cast<size_t>(width) * height, 0);
    dirtyEnd_ = height;
}

const AtlasGlyph* GlyphAtlas::find(const GlyphKey& key) const {
    const auto found = glyphs_.find(key);
    return found != glyphs_.end() ? &found->second : nullptr;
}

std::optional<AtlasGlyph> GlyphAtlas::add(const GlyphKey& key, const GlyphBitmap& bitmap) {
    if (const AtlasGlyph* existing = find(key)) return *existing;
    AtlasGlyph glyph{0, 0, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    // A bitmap without ink takes no space but is still recorded, so the next find succeeds.
    if (bitmap.width > 0 && bitmap.height > 0) {
        const auto place = packer_.pack(bitmap.width, bitmap.height);
        if (!place) return std::nullopt;
        glyph.x = place->x;
        glyph.y = place->y;
        for (int row = 0; row < bitmap.height; ++row) {
            std::memcpy(pixels_.data() + static_cast<size_t>(glyph.y + row) * width_ + glyph.x,
                        bitmap.pixels.data() + static_cast<size_t>(row) * bitmap.width, bitmap.width);
        }
        ++version_;
        dirtyBegin_ = std::min(dirtyBegin_, glyph.y);
        dirtyEnd_ = std::max(dirtyEnd_, glyph.y + bitmap.height);
    }
    glyphs_.emplace(key, glyph);
    return glyph;
}

void GlyphAtlas::reset() {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    packer_.clear();
    glyphs_.clear();
    ++version_;
    ++generation_;
    dirtyBegin_ = 0;
    dirtyEnd_ = height_;
}

}  // namespace engine::text
