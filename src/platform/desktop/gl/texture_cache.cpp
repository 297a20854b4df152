/*
 * Makes and keeps one GL texture per pixel buffer, found by the owner's address. get() returns the
 * live texture or creates one and runs the caller's upload, and sweep() deletes those whose owner
 * has died.
 */
#include "platform/desktop/gl/texture_cache.h"

namespace engine::gl {

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) DeleteTextures(1, &e.id);
    if (white_) DeleteTextures(1, &white_);
}

GLuint TextureCache::create(bool repeat, bool smooth) {
    GLuint id = 0;
    GenTextures(1, &id);
    BindTexture(TEXTURE_2D, id);
    const GLint wrap = static_cast<GLint>(repeat ? REPEAT : CLAMP_TO_EDGE);
    const GLint filter = static_cast<GLint>(smooth ? LINEAR : NEAREST);
    TexParameteri(TEXTURE_2D, TEXTURE_WRAP_S, wrap);
    TexParameteri(TEXTURE_2D, TEXTURE_WRAP_T, wrap);
    TexParameteri(TEXTURE_2D, TEXTURE_MIN_FILTER, filter);
    TexParameteri(TEXTURE_2D, TEXTURE_MAG_FILTER, filter);
    return id;
}

GLuint TextureCache::get(const std::shared_ptr<const void>& owner, bool repeat, const Uploader& upload) {
    Entry& e = entries_[owner.get()];
    // A new owner at a dead one's address fails this test and gets a fresh texture. For a known
    // owner repeat is ignored: the wrap mode stays as first created.
    if (e.id && e.owner.lock() == owner) return e.id;
    if (e.id) DeleteTextures(1, &e.id);
    e.owner = owner;
    e.id = create(repeat);
    PixelStorei(UNPACK_ALIGNMENT, 1);
    // create() left the texture bound, so the callback can fill it directly.
    upload();
    return e.id;
}

void TextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            DeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

GLuint TextureCache::white() {
    if (!white_) {
        const std::uint8_t px[4] = {255, 255, 255, 255};
        white_ = create(true, false);
        TexImage2D(TEXTURE_2D, 0, static_cast<GLint>(RGBA8), 1, 1, 0, RGBA, UNSIGNED_BYTE, px);
    }
    return white_;
}

}  // namespace engine::gl
