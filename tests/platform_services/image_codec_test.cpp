/*
 * Checks that pictures survive encoding and decoding: exactly as PNG, within a tolerance as JPEG,
 * in memory and through files. The tests start from a generated gradient whose colours and alpha
 * are known. Unusable input must give an empty result or false, and leave no file behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "log_capture.h"
#include "platform/services/atomic_file.h"
#include "platform/services/image_codec.h"
#include "temp_folder.h"

using namespace engine;

namespace {

// A smooth gradient with varying alpha: easy for JPEG, exact for PNG.
Image gradient(int width, int height) {
    // Pixels are stored row by row, four bytes each. Both sides must be at least 2, since the
    // ramps divide by width - 1 and height - 1; at width 37, red runs from 0 to 36 * 255 / 36 =
    // 255.
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.insert(image.pixels.end(),
                                {uint8_t(x * 255 / (width - 1)), uint8_t(y * 255 / (height - 1)), 128,
                                 uint8_t((x + y) % 256)});
    return image;
}

// Only a view: the string must live as long as the span is used. A temporary passed within one
// call expression is enough.
std::span<const std::uint8_t> asBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(ImageCodec, PngRoundTripIsExact) {
    Image original = gradient(37, 21);
    std::vector<std::uint8_t> png = encodePng(original);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin(), png.begin() + 8), "\x89PNG\r\n\x1a\n");
    Image decoded = decodeImage(png);
    EXPECT_EQ(decoded.width, 37);
    EXPECT_EQ(decoded.height, 21);
    EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST(ImageCodec, JpegRoundTripIsCloseAndOpaque) {
    Image original = gradient(64, 48);
    std::vector<std::uint8_t> jpeg = encodeJpeg(original, 95);
    ASSERT_GT(jpeg.size(), 2u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    Image decoded = decodeImage(jpeg);
    ASSERT_EQ(decoded.width, 64);
    ASSERT_EQ(decoded.height, 48);
    int worst = 0;
    for (size_t i = 0; i < decoded.pixels.size(); ++i) {
        // Every fourth byte is alpha. JPEG stores none, so it comes back as 255 although the
        // gradient's alpha varies.
        if (i % 4 == 3) {
            EXPECT_EQ(decoded.pixels[i], 255);
            continue;
        }
        worst = std::max(worst, std::abs(int(decoded.pixels[i]) - int(original.pixels[i])));
    }
    EXPECT_LE(worst, 16);
    // Lower quality must give a smaller file, which shows that the setting takes effect.
    EXPECT_LT(encodeJpeg(original, 10).size(), jpeg.size());
}

TEST(ImageCodec, WritesFilesThatDecodeBack) {
    TempFolder folder;
    Image original = gradient(16, 16);
    ASSERT_TRUE(writeImageFile(folder.file("shot.png"), original, ImageFormat::png));
    ASSERT_TRUE(writeImageFile(folder.file("shot.jpg"), original, ImageFormat::jpeg, 90));
    EXPECT_EQ(decodeImage(asBytes(*readWholeFile(folder.file("shot.png")))).pixels, original.pixels);
    // Only the width is compared here, as JPEG does not keep exact pixels.
    EXPECT_EQ(decodeImage(asBytes(*readWholeFile(folder.file("shot.jpg")))).width, 16);
}

TEST(ImageCodec, BadInputGivesEmptyResultsAndNoFile) {
    LogCapture log;
    TempFolder folder;
    // A 4 x 4 picture needs 64 bytes, and this one has 10.
    Image wrongSize{4, 4, std::vector<std::uint8_t>(10, 0)};
    EXPECT_FALSE(wrongSize.isValid());
    EXPECT_TRUE(encodePng(wrongSize).empty());
    EXPECT_TRUE(encodeJpeg(Image{}).empty());
    EXPECT_FALSE(writeImageFile(folder.file("bad.png"), wrongSize, ImageFormat::png));
    EXPECT_FALSE(std::filesystem::exists(folder.file("bad.png")));

    std::vector<std::uint8_t> png = encodePng(gradient(8, 8));
    // The half that is kept still starts with a valid PNG signature, so the decoder has to notice
    // the missing data and give nothing instead of a partial picture.
    std::vector<std::uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
    EXPECT_TRUE(decodeImage(truncated).empty());
    EXPECT_TRUE(decodeImage(asBytes("<html>not a picture</html>")).empty());
    EXPECT_TRUE(decodeImage({}).empty());
}

}  // namespace
