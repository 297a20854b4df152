/*
 * Hands out places for UI sprites inside shared page textures. place() returns a known place if
 * the pixels are still the same live buffer; otherwise it packs a bordered copy, empties the pages
 * once per frame if there is no room, and falls back to a separate texture from the TextureCache.
 * reset() makes earlier places invalid and moves generation_, so callers that keep places have to
 * compare it. beginFrame() has to run each frame to allow the next emptying by place().
 */
#include "platform/desktop/gl/sprite_atlas.h"

#include <algorithm>

namespace engine::gl {

bool SpriteAtlas::usable(const Sprite* s) {
    return s && s->pixels && s->width > 0 && s->height > 0 &&
           s->pixels->size() >= static_cast<std::size_t>(s->width) * s->height * 4;
}

SpriteAtlas::SpriteAtlas(TextureCache& textures, int pageSize, int maxPages)
    : textures_(textures), pageSize_(pageSize), maxPages_(std::max(1, maxPages)) {}

SpriteAtlas::~SpriteAtlas() {
    for (Page& p : pages_) DeleteTextures(1, &p.texture);
}

SpriteAtlas::Page& SpriteAtlas::newPage() {
    // create() leaves the new texture bound, which the TexImage2D below relies on; null data
    // reserves the page without filling it.
    Page page{TextureCache::create(false), text::ShelfPacker(pageSize_, pageSize_, 0)};
    TexImage2D(TEXTURE_2D, 0, static_cast<GLint>(RGBA8), pageSize_, pageSize_, 0, RGBA, UNSIGNED_BYTE, nullptr);
    pages_.push_back(std::move(page));
    return pages_.back();
}

bool SpriteAtlas::pack(int w, int h, Place& place) {
    const int outer = 2 * kBorder;
    auto into = [&](Page& page) {
        // The border is packed with the picture but left out of the place: 32 × 32 takes 36 × 36
        // texels, and origin lies 2 texels inside.
        auto at = page.packer.pack(w + outer, h + outer);
        if (!at) return false;
        const float inverse = 1.0f / static_cast<float>(pageSize_);
        place.texture = page.texture;
        place.origin = {static_cast<float>(at->x + kBorder), static_cast<float>(at->y + kBorder)};
        place.size = {static_cast<float>(w), static_cast<float>(h)};
        place.inverse = {inverse, inverse};
        return true;
    };
    for (Page& page : pages_)
        if (into(page)) return true;
    if (static_cast<int>(pages_.size()) >= maxPages_) return false;
    return into(newPage());
}

void SpriteAtlas::reset() {
    // The page textures stay allocated; only the record of what lies where is cleared, white block
    // included.
    for (Page& p : pages_) p.packer.clear();
    entries_.clear();
    white_ = {};
    ++generation_;
    resetThisFrame_ = true;
}

void SpriteAtlas::upload(const Place& place, const std::vector<std::uint8_t>& rgba, int w, int h) {
    // The texture with its edge texels repeated kBorder times on every side.
    const int pw = w + 2 * kBorder, ph = h + 2 * kBorder;
    scratch_.resize(static_cast<std::size_t>(pw) * ph * 4);
    for (int y = 0; y < ph; ++y) {
        // Border rows clamp to the nearest real row: with h = 4, y runs from 0 to 7 and reads rows
        // 0, 0, 0, 1, 2, 3, 3, 3.
        const int sy = std::clamp(y - kBorder, 0, h - 1);
        for (int x = 0; x < pw; ++x) {
            const int sx = std::clamp(x - kBorder, 0, w - 1);
            std::copy_n(&rgba[(static_cast<std::size_t>(sy) * w + sx) * 4], 4,
                        &scratch_[(static_cast<std::size_t>(y) * pw + x) * 4]);
        }
    }
    BindTexture(TEXTURE_2D, place.texture);
    PixelStorei(UNPACK_ALIGNMENT, 1);
    TexSubImage2D(TEXTURE_2D, 0, static_cast<GLint>(place.origin.x) - kBorder, static_cast<GLint>(place.origin.y) - kBorder,
                  pw, ph, RGBA, UNSIGNED_BYTE, scratch_.data());
}

SpriteAtlas::Place SpriteAtlas::white() {
    if (white_.texture) return white_;
    constexpr int kSide = 4;
    const std::vector<std::uint8_t> px(kSide * kSide * 4, 255);
    Place block;
    if (!pack(kSide, kSide, block)) {
        reset();
        pack(kSide, kSide, block);
    }
    upload(block, px, kSide, kSide);
    // Every uv reads the block's centre, far from anything else.
    white_ = block;
    white_.origin = {block.origin.x + kSide / 2.0f, block.origin.y + kSide / 2.0f};
    // Place::map() multiplies the uv by this, so 0 leaves just the origin.
    white_.size = {0, 0};
    return white_;
}

SpriteAtlas::Place SpriteAtlas::place(const Sprite* sprite) {
    if (!usable(sprite)) return white();
    const auto& pixels = sprite->pixels;
    // The address alone could belong to a newer buffer, so the weak owner has to lock to these
    // very pixels.
    if (auto known = entries_.find(pixels.get()); known != entries_.end() && known->second.owner.lock() == pixels)
        return known->second.place;
    const bool small = sprite->width <= kLargest && sprite->height <= kLargest;
    Place at;
    bool packed = small && pack(sprite->width, sprite->height, at);
    // Emptying the pages twice in one frame would spoil places the frame already uses.
    if (small && !packed && !resetThisFrame_) {
        reset();
        packed = pack(sprite->width, sprite->height, at);
    }
    if (packed)
        upload(at, *pixels, sprite->width, sprite->height);
    else
        at = ownTexture(*sprite);  // kept until the pages are next emptied, so frames do not fight over them
    entries_[pixels.get()] = Entry{pixels, at};
    return at;
}

SpriteAtlas::Place SpriteAtlas::ownTexture(const Sprite& sprite) {
    // The default origin 0, size 1 and inverse 1 map a uv to itself, as a separate texture needs.
    Place own;
    own.texture = textures_.get(sprite.pixels, false, [&sprite] {
        // Sprite rows are stored bottom up, as GL reads them.
        TexImage2D(TEXTURE_2D, 0, static_cast<GLint>(RGBA8), sprite.width, sprite.height, 0, RGBA, UNSIGNED_BYTE,
                   sprite.pixels->data());
    });
    return own;
}

}  // namespace engine::gl
