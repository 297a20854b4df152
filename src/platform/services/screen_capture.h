#pragma once
#include "platform/services/image_codec.h"

namespace engine {

// What the player sees, read back from the window; an empty image where there is no window.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    virtual Image capture() = 0;
};

// A box-filtered copy of `image` at `width` × `height`; empty when either is invalid.
Image resizeImage(const Image& image, int width, int height);

}  // namespace engine
