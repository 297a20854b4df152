#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Pixels in rows from the top, 4 bytes per pixel (red, green, blue, alpha).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
    // Width and height positive and exactly width * height * 4 bytes.
    bool isValid() const;
};

enum class ImageFormat { png, jpeg };

// PNG, JPEG (and the other formats stb_image reads) to RGBA8; an empty image if undecodable.
Image decodeImage(std::span<const std::uint8_t> bytes);

// Empty result if the image is not valid. JPEG quality is 1..100 and drops the alpha channel.
std::vector<std::uint8_t> encodePng(const Image& image);
std::vector<std::uint8_t> encodeJpeg(const Image& image, int quality = 90);
std::vector<std::uint8_t> encodeImage(const Image& image, ImageFormat format, int quality = 90);

// Encodes and replaces the file atomically; false (logged) on any failure.
bool writeImageFile(const std::string& path, const Image& image, ImageFormat format,
                    int quality = 90);

}  // namespace engine
