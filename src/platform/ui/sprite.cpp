/*
 * Builds sprites that cover a whole new texture: solid() fills a buffer with one colour and passes
 * it to fromPixels(), which checks its size and moves it into shared read-only storage.
 */
#include "platform/ui/sprite.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::shared_ptr<const Sprite> Sprite::fromPixels(std::string name, std::vector<std::uint8_t> rgba, int w, int h) {
    // The sign tests come first because a negative size would wrap to a huge size_t; widening
    // before the product avoids int overflow.
    if (w <= 0 || h <= 0 || rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
        throw std::invalid_argument("Sprite::fromPixels: " + name + " needs w*h*4 bytes of RGBA");
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->pixels = std::make_shared<const std::vector<std::uint8_t>>(std::move(rgba));
    s->width = s->rectW = w;
    s->height = s->rectH = h;
    return s;
}

std::shared_ptr<const Sprite> Sprite::solid(std::string name, Color c, int w, int h) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(std::max(w, 1)) * std::max(h, 1) * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = channel(c.r);
        rgba[i + 1] = channel(c.g);
        rgba[i + 2] = channel(c.b);
        rgba[i + 3] = channel(c.a);
    }
    return fromPixels(std::move(name), std::move(rgba), std::max(w, 1), std::max(h, 1));
}

}  // namespace engine
