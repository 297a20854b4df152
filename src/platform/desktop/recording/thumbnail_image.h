#pragma once
#include <cstdint>

#include "platform/services/image_codec.h"

namespace engine {

// A frame shrunk to at most `maxWidth` pixels across, keeping its aspect, by averaging the pixels
// each thumbnail pixel covers. `rgba` is width × height × 4 bytes with rows from the bottom (as GL
// reads them); the result has rows from the top, like every Image.
Image makeThumbnail(const std::uint8_t* rgba, int width, int height, int maxWidth);

}  // namespace engine
