/*
 * Converts between encoded picture files and RGBA8 pixels in memory, using the stb libraries. Both
 * encoders refuse an image that fails isValid() and return an empty vector on failure, which
 * writeImageFile() relies on to leave the target file alone.
 */
#include "platform/services/image_codec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <string_view>

#include "platform/log.h"
#include "platform/services/atomic_file.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

// stb hands over the encoded data in pieces, so each call appends to the vector passed as context.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool Image::isValid() const {
    if (width <= 0 || height <= 0) return false;
    // The product is taken in 64 bits so it cannot overflow. The limit of 536870911 pixels keeps
    // the byte count, and so the row stride in encodePng(), within an int.
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > INT_MAX / kChannels)
        return false;
    return pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * kChannels;
}

Image decodeImage(std::span<const std::uint8_t> bytes) {
    Image image;
    // stb takes the length as an int, so longer input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return image;
    int width = 0, height = 0, channelsInFile = 0;
    // Asking for kChannels makes stb convert greyscale or RGB files to RGBA; channelsInFile only
    // receives the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                            &height, &channelsInFile, kChannels);
    if (!pixels) return image;
    image.width = width;
    image.height = height;
    // The pixels are copied because stb owns its buffer, which must be released with
    // stbi_image_free().
    image.pixels.assign(pixels, pixels + static_cast<size_t>(width) * height * kChannels);
    stbi_image_free(pixels);
    return image;
}

std::vector<std::uint8_t> encodePng(const Image& image) {
    std::vector<std::uint8_t> out;
    if (!image.isValid()) return out;
    if (!stbi_write_png_to_func(appendBytes, &out, image.width, image.height, kChannels,
                                image.pixels.data(), image.width * kChannels))
        out.clear();
    return out;
}

std::vector<std::uint8_t> encodeJpeg(const Image& image, int quality) {
    std::vector<std::uint8_t> out;
    if (!image.isValid()) return out;
    // JPEG stores no alpha, so transparency is lost here. A quality of 0 becomes 1 and 150 becomes
    // 100.
    if (!stbi_write_jpg_to_func(appendBytes, &out, image.width, image.height, kChannels,
                                image.pixels.data(), std::clamp(quality, 1, 100)))
        out.clear();
    return out;
}

std::vector<std::uint8_t> encodeImage(const Image& image, ImageFormat format, int quality) {
    // The quality has no effect on PNG.
    return format == ImageFormat::png ? encodePng(image) : encodeJpeg(image, quality);
}

bool writeImageFile(const std::string& path, const Image& image, ImageFormat format, int quality) {
    std::vector<std::uint8_t> bytes = encodeImage(image, format, quality);
    if (bytes.empty()) {
        logLine("Image not written (nothing to encode): " + path);
        return false;
    }
    return writeFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace engine
