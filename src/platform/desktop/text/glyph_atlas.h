#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/desktop/text/font_face.h"
#include "platform/desktop/text/shelf_packer.h"

namespace engine::text {

struct GlyphKey {
    int faceId = 0;
    std::uint32_t glyph = 0;
    int pixelSize = 0;
    bool operator<(const GlyphKey& o) const {
        return std::tie(faceId, glyph, pixelSize) < std::tie(o.faceId, o.glyph, o.pixelSize);
    }
};

// Where a glyph sits in the atlas (pixels) and how it hangs from the pen position.
struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;
};

// CPU-side single-channel glyph atlas. The GPU side re-uploads when version() moved (or dirty()), and
// only the rows written since it last did (dirtyRows()).
// When full it is reset: every glyph is dropped and generation() moves, so layouts made before
// (TextLayout::atlasGeneration) must be laid out again.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int width = 2048, int height = 2048);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint8_t coverage(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    std::uint64_t version() const { return version_; }
    std::uint64_t generation() const { return generation_; }
    bool dirty() const { return dirtyEnd_ > dirtyBegin_; }
    // Rows written since clearDirty(): [first, second).
    std::pair<int, int> dirtyRows() const { return {dirtyBegin_, dirtyEnd_}; }
    void clearDirty() {
        dirtyBegin_ = height_;
        dirtyEnd_ = 0;
    }
    size_t glyphCount() const { return glyphs_.size(); }

    const AtlasGlyph* find(const GlyphKey& key) const;
    // Copies the bitmap in; nullopt when there is no room (the caller decides whether to reset).
    std::optional<AtlasGlyph> add(const GlyphKey& key, const GlyphBitmap& bitmap);
    void reset();

private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    ShelfPacker packer_;
    std::map<GlyphKey, AtlasGlyph> glyphs_;
    std::uint64_t version_ = 0;
    std::uint64_t generation_ = 0;
    int dirtyBegin_ = 0, dirtyEnd_ = 0;
};

}  // namespace engine::text
