// The one rasteriser behind the code-drawn icons and message-box sprites.
#include <gtest/gtest.h>

#include "content/common/sprite_raster.h"

namespace {

using namespace content::sprite_raster;

// RGBA of pixel (x, y), rows from the bottom up.
const std::uint8_t* Pixel(const engine::Sprite& s, int x, int y) {
    // The index is widened to size_t before it is multiplied, and four bytes per pixel follow row
    // after row without padding. Pixel (1, 3) of a 4-wide sprite starts at byte (3 * 4 + 1) * 4 =
    // 52.
    return &(*s.pixels)[(static_cast<std::size_t>(y) * s.width + x) * 4];
}

TEST(SpriteRaster, AlphaIsCoverageAndUnpaintedShapesAreWhite) {
    // The left half, with its edge through the middle of column 4 of 8: half covered there.
    SpritePtr s = Rasterise("half", 8, [](float u, float) { return u < 0.5625f; });
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, 8);
    EXPECT_EQ(s->name, "half");
    EXPECT_EQ(Pixel(*s, 0, 0)[3], 255);
    EXPECT_EQ(Pixel(*s, 4, 3)[3], 127);  // 8 of 16 samples
    EXPECT_EQ(Pixel(*s, 7, 7)[3], 0);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Pixel(*s, 6, 2)[c], 255) << "white even where nothing is covered";
    EXPECT_FALSE(s->hasBorder());
}

TEST(SpriteRaster, PaintColoursEachPixelAndClampsOutOfRangeChannels) {
    // The paint callback splits at v = 0.5, so row 3 takes the upper colour and row 0 the lower
    // one. 1.4 is held at 255, -1 at 0, and 0.5 becomes 127.
    SpritePtr s = Rasterise(
        "bands", 4, [](float, float) { return true; },
        [](float, float v) { return v > 0.5f ? engine::Color(1.4f, 0, 0.5f) : engine::Color(-1, 1, 0); });
    EXPECT_EQ(Pixel(*s, 1, 3)[0], 255);
    EXPECT_EQ(Pixel(*s, 1, 3)[1], 0);
    EXPECT_EQ(Pixel(*s, 1, 3)[2], 127);
    EXPECT_EQ(Pixel(*s, 1, 0)[0], 0);
    EXPECT_EQ(Pixel(*s, 1, 0)[1], 255);
    EXPECT_EQ(Pixel(*s, 1, 0)[3], 255);
}

TEST(SpriteRaster, BorderMakesANineSliceSprite) {
    SpritePtr s = Rasterise("sliced", 16, [](float u, float v) { return InRoundedRect(u, v, 0, 1, 0, 1, 0.3f); }, {},
                            {4, 5, 6, 7});
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->hasBorder());
    EXPECT_EQ(s->border, (engine::Vec4{4, 5, 6, 7}));
    // The radius is 0.3 * 16 = 4.8 pixels. Even the inner corner of pixel (0, 0) is about 5.4
    // pixels from the arc's centre, so no sample is covered.
    EXPECT_EQ(Pixel(*s, 0, 0)[3], 0) << "the rounded corner is cut";
    EXPECT_EQ(Pixel(*s, 8, 8)[3], 255);
}

TEST(SpriteRaster, ShapeTests) {
    EXPECT_TRUE(InTriangle(0.3f, 0.3f, {0, 0}, {1, 0}, {0, 1}));
    EXPECT_TRUE(InTriangle(0.3f, 0.3f, {0, 0}, {0, 1}, {1, 0})) << "either winding";
    EXPECT_FALSE(InTriangle(0.8f, 0.8f, {0, 0}, {1, 0}, {0, 1}));
    EXPECT_TRUE(InRect(0.5f, 0.5f, 0.4f, 0.6f, 0.4f, 0.6f));
    EXPECT_FALSE(InRect(0.7f, 0.5f, 0.4f, 0.6f, 0.4f, 0.6f));
    // The arc's centre is (0.2, 0.2) and this point is about 0.27 away, beyond the radius. The
    // next point is equally close to the edge but lies on its straight part.
    EXPECT_FALSE(InRoundedRect(0.01f, 0.01f, 0, 1, 0, 1, 0.2f));
    EXPECT_TRUE(InRoundedRect(0.5f, 0.01f, 0, 1, 0, 1, 0.2f));
    EXPECT_FLOAT_EQ(Dist(3, 4, 0, 0), 5);
}

}  // namespace
