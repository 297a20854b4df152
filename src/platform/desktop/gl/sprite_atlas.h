#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/desktop/gl/gl_api.h"
#include "platform/desktop/gl/texture_cache.h"
#include "platform/desktop/text/shelf_packer.h"
#include "platform/ui/sprite.h"

namespace engine::gl {

// The UI's sprite textures packed into a few large pages, so that a screen of many small pictures
// draws in one call instead of one per picture (a software renderer pays for every call). Each
// texture keeps a border of its own edge pixels around it, so linear sampling next to its edge reads
// what clamping to the edge of its own texture would. Textures too large to pack keep a texture of
// their own. When the pages are full they are emptied (generation() moves) and refilled on demand,
// which invalidates places handed out before.
class SpriteAtlas {
public:
    // Where a sprite's texture lies: `texture` and the mapping of the texture's own uv into it.
    struct Place {
        GLuint texture = 0;
        Vec2 origin{0, 0};  // texels of the page where the texture's uv (0, 0) lies
        Vec2 size{1, 1};    // texels the texture's uv 0..1 spans
        Vec2 inverse{1, 1}; // 1 / page size
        Vec2 map(Vec2 uv) const { return {(origin.x + uv.x * size.x) * inverse.x, (origin.y + uv.y * size.y) * inverse.y}; }
    };

    explicit SpriteAtlas(TextureCache& textures, int pageSize = 1024, int maxPages = 4);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // The place of `sprite`'s texture, uploaded the first time it is seen; white when the sprite has
    // no usable pixels.
    Place place(const Sprite* sprite);
    // Whether the sprite has pixels to draw (else it draws white).
    static bool usable(const Sprite* sprite);
    // A place that reads plain white wherever it is sampled.
    Place white();
    std::uint64_t generation() const { return generation_; }
    // A frame begins: the pages may be emptied once in it when they run out of room.
    void beginFrame() { resetThisFrame_ = false; }
    std::size_t pageCount() const { return pages_.size(); }

    // Texels of border copied around every packed texture.
    static constexpr int kBorder = 2;
    // Textures larger than this on a side get their own GL texture.
    static constexpr int kLargest = 512;

private:
    struct Page {
        GLuint texture = 0;
        text::ShelfPacker packer;
    };
    struct Entry {
        std::weak_ptr<const void> owner;
        Place place;
    };
    Page& newPage();
    bool pack(int w, int h, Place& place);
    void reset();
    Place ownTexture(const Sprite& sprite);
    void upload(const Place& place, const std::vector<std::uint8_t>& rgba, int w, int h);

    TextureCache& textures_;
    int pageSize_;
    int maxPages_;
    std::vector<Page> pages_;
    std::map<const void*, Entry> entries_;
    Place white_;
    std::uint64_t generation_ = 0;
    bool resetThisFrame_ = false;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace engine::gl
