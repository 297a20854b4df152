#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/desktop/gl/gl_api.h"

namespace engine::gl {

// GL textures for pixel buffers owned elsewhere (material images, sprite atlases), keyed by the
// owner; a texture is freed once its owner is gone.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // `upload` fills the bound texture (TexImage2D) the first time an owner is seen.
    using Uploader = std::function<void()>;
    GLuint get(const std::shared_ptr<const void>& owner, bool repeat, const Uploader& upload);
    void sweep();

    // Creates a texture object bound to TEXTURE_2D with the usual parameters.
    static GLuint create(bool repeat, bool smooth = true);
    // 1 × 1 white, for untextured draws.
    GLuint white();

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        GLuint id = 0;
    };
    std::map<const void*, Entry> entries_;
    GLuint white_ = 0;
};

}  // namespace engine::gl
