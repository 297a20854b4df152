/*
 * Checks the path from text to pixels: rectangles are packed into an atlas, glyphs are cached
 * there, a layout refers to them by texture coordinates, and a renderer draws the result. The
 * fixture supplies the fonts, an atlas and a text engine; tests about a full atlas make small ones
 * of their own. A layout remembers the atlas generation it was built for, and a reset of the atlas
 * makes it unusable. The UTF-8 decoder is tested separately at the end.
 */
#include <random>

#include "platform/desktop/text/shelf_packer.h"
#include "platform/desktop/text/utf8.h"
#include "text_fixture.h"

using namespace engine::text;

TEST(ShelfPacker, RectanglesNeverOverlapAndStayInside) {
    ShelfPacker packer(256, 256, 1);
    // The fixed seed repeats the same sizes on every run with the same standard library.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> size(1, 40);
    struct Placed {
        int x, y, w, h;
    };
    std::vector<Placed> placed;
    for (int i = 0; i < 400; ++i) {
        const int w = size(random), h = size(random);
        const auto at = packer.pack(w, h);
        // The 400 rectangles average about 420 pixels in area, some 168000 in total against 65536
        // available. Refusals are therefore expected and are skipped.
        if (!at) continue;
        EXPECT_GE(at->x, 0);
        EXPECT_GE(at->y, 0);
        EXPECT_LE(at->x + w, 256);
        EXPECT_LE(at->y + h, 256);
        for (const Placed& p : placed) {
            // Two rectangles are apart if a free pixel lies between them on at least one axis:
            // after one at x = 0 with width 10, a neighbour in the same rows may start at 11.
            const bool apart = at->x >= p.x + p.w + 1 || p.x >= at->x + w + 1 || at->y >= p.y + p.h + 1 ||
                               p.y >= at->y + h + 1;
            ASSERT_TRUE(apart) << "rectangle " << i << " touches an earlier one";
        }
        placed.push_back({at->x, at->y, w, h});
    }
    // Without this a packer that refused everything would pass the loop.
    EXPECT_GT(placed.size(), 40u);
    EXPECT_FALSE(packer.pack(300, 10).has_value());
    packer.clear();
    // With its one-pixel gap, 255 fills the 256 exactly, so this fits only if clear really freed
    // the space.
    EXPECT_EQ(packer.pack(255, 255)->x, 0);
}

TEST_F(TextTest, GlyphsAreRasterisedOncePerFaceGlyphAndSize) {
    engine.layout(style("EN", "Body", 20), std::string_view("Tap to play"), 0, 0);
    const auto version = atlas.version();
    const auto count = atlas.glyphCount();
    EXPECT_TRUE(atlas.dirty());
    atlas.clearDirty();
    // The same letters in another order find their glyphs in the cache, so there is nothing new to
    // upload.
    engine.layout(style("EN", "Body", 20), std::string_view("play to Tap"), 0, 0);
    EXPECT_EQ(atlas.version(), version);
    EXPECT_EQ(atlas.glyphCount(), count);
    EXPECT_FALSE(atlas.dirty());
    engine.layout(style("EN", "Body", 21), std::string_view("Tap"), 0, 0);
    const auto layout = engine.layout(style("EN", "Title", 20), std::string_view("Tap"), 0, 0);
    // T, a and p are added once at size 21 and once in the Title face at size 20, which makes six.
    EXPECT_EQ(atlas.glyphCount(), count + 6);
    EXPECT_TRUE(atlas.dirty());
    // Only the rows of the new glyphs need to go to the GPU again.
    const auto [top, end] = atlas.dirtyRows();
    EXPECT_LT(end - top, atlas.height() / 4);
    for (const GlyphQuad& quad : layout.glyphs) {
        // The vertical texture coordinates times the height give atlas rows. They must lie inside
        // the reported range, or new glyphs would miss the upload; 0.01 allows for float rounding.
        EXPECT_GE(quad.uv.v0 * atlas.height(), top - 0.01f);
        EXPECT_LE(quad.uv.v1 * atlas.height(), end + 0.01f);
    }
    atlas.reset();
    // A reset invalidates the whole texture, so the full height is reported as changed.
    EXPECT_EQ(atlas.dirtyRows(), std::make_pair(0, atlas.height()));
}

TEST_F(TextTest, MeasuringGivesTheLayoutsSizeAndDrawsNoGlyph) {
    struct Case {
        const char* text;
        float width;
    } cases[] = {{"Tap to play", 0}, {"one two three four five six", 60}, {"first\nsecond line", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto count = atlas.glyphCount();
        // The glyph count is compared before layout runs, because layout may add glyphs itself.
        // The texts cover a single line, wrapping at 60, a line break and an empty text.
        const engine::Vec2 measured = engine.measure(style("EN", "Body", 20), c.text, c.width);
        EXPECT_EQ(atlas.glyphCount(), count);
        const auto layout = engine.layout(style("EN", "Body", 20), std::string_view(c.text), c.width, 0);
        EXPECT_EQ(measured.x, layout.width);
        EXPECT_EQ(measured.y, layout.height);
    }
}

TEST_F(TextTest, QuadsPointAtTheirGlyphInTheAtlas) {
    const auto layout = engine.layout(style(), std::string_view("Hi"), 0, 0);
    ASSERT_EQ(layout.glyphs.size(), 2u);
    for (const GlyphQuad& quad : layout.glyphs) {
        // Scaling by the atlas size can land slightly below a whole pixel, and a plain cast would
        // then pick the neighbour. Rounding avoids that.
        const int x0 = static_cast<int>(std::lround(quad.uv.u0 * atlas.width()));
        const int y0 = static_cast<int>(std::lround(quad.uv.v0 * atlas.height()));
        EXPECT_FLOAT_EQ((quad.uv.u1 - quad.uv.u0) * atlas.width(), quad.rect.width);
        EXPECT_FLOAT_EQ((quad.uv.v1 - quad.uv.v0) * atlas.height(), quad.rect.height);
        // Counts the covered pixels under the quad. Correct sizes alone would not reveal a quad
        // that points at an empty part of the atlas.
        int ink = 0;
        for (int y = 0; y < quad.rect.height; ++y) {
            for (int x = 0; x < quad.rect.width; ++x) ink += atlas.coverage(x0 + x, y0 + y) > 0;
        }
        EXPECT_GT(ink, 10);
    }
}

TEST_F(TextTest, FullAtlasIsResetAndTheLayoutRedone) {
    GlyphAtlas small(64, 64);  // room for nine 20-pixel ideographs
    TextEngine tight(fonts, small);
    const auto first = tight.layout(style("JP", "Body", 20), std::string_view("日本語"), 0, 0);
    EXPECT_EQ(first.glyphs.size(), 3u);
    EXPECT_EQ(first.atlasGeneration, 0u);
    // Seven more ideographs do not fit next to the first three: the atlas starts over for this text.
    const auto second = tight.layout(style("JP", "Body", 20), std::string_view("中文字体描画線"), 0, 0);
    EXPECT_EQ(second.glyphs.size(), 7u);
    EXPECT_EQ(second.atlasGeneration, 1u);
    EXPECT_EQ(small.generation(), 1u);
    EXPECT_EQ(small.glyphCount(), 7u);
    EXPECT_GT(inkPixels(renderToImage(second, small)), 200);
    // The first layout's UVs now point at other glyphs: drawing it is refused.
    EXPECT_THROW(renderToImage(first, small), std::invalid_argument);
}

TEST_F(TextTest, TextLargerThanTheAtlasDrawsWhatFits) {
    GlyphAtlas tiny(40, 40);
    TextEngine tight(fonts, tiny);
    const auto layout = tight.layout(style("EN", "Body", 30), std::string_view("WWWWWW"), 0, 0);
    EXPECT_GE(layout.glyphs.size(), 1u);  // the W glyph is cached once and reused
    // A W at size 200 cannot fit into 40 by 40 pixels. It gets no quad, but its width still
    // counts, so the text around it would keep its place.
    const auto huge = tight.layout(style("EN", "Body", 200), std::string_view("W"), 0, 0);
    EXPECT_TRUE(huge.glyphs.empty());
    EXPECT_GT(huge.width, 100.0f);  // still measured
}

TEST_F(TextTest, RendererBlendsColourAndAlpha) {
    TextStyle s = style("EN", "Body", 40);
    // An alpha of 0.5 is 127.5 of 255 and is drawn as 128, the highest value the pixels below may
    // reach.
    s.colour = Rgba{0, 0, 1, 0.5f};
    const auto layout = engine.layout(s, std::string_view("I"), 60, 60);
    const RgbaImage image = renderToImage(layout, atlas);
    ASSERT_EQ(image.width, 60);
    ASSERT_EQ(image.height, 60);
    int solid = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.at(x, y);
            if (p[3] == 0) continue;
            // Blue stays at 255 even on the soft edges: coverage lowers the alpha and leaves the
            // colour alone.
            EXPECT_EQ(p[2], 255);
            EXPECT_LE(p[3], 128);
            solid += p[3] == 128;
        }
    }
    EXPECT_GT(solid, 30);  // the stem of the I is fully covered, at the text's own alpha
}

TEST(Utf8, DecodesAndReplacesGarbage) {
    // Sequences of one, two, three and four bytes, in that order.
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80"), U"a\u00e9\u65e5\U0001F600");
    // The literal is split because the hex escape would otherwise take the b as a further digit.
    EXPECT_EQ(decodeUtf8("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(decodeUtf8("a\xC3"), U"a\uFFFD");            // cut short
    // Both bytes of the overlong form collapse into one replacement character, as do the three
    // bytes of the surrogate below.
    EXPECT_EQ(decodeUtf8("\xC0\xAF" "x"), U"\uFFFDx");      // overlong slash
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD");       // surrogate
    EXPECT_EQ(decodeUtf8("\xE6\x97" "b"), U"\uFFFDb");      // continuation missing, next byte kept
}
