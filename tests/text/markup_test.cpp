/*
 * Checks how colour tags are read and how they end up on the drawn glyphs. parseColour turns a
 * tag's value into a colour or nothing, and parseMarkup uses up valid tags and returns the
 * remaining text with one colour per character. The last test follows the same path through the
 * engine, from source string to quad colours to pixels. Positions there count characters of the
 * text without its tags.
 */
#include "platform/desktop/text/markup.h"
#include "text_fixture.h"

using namespace engine::text;

namespace {
// Also the colour that the fixture's default style gives to text outside tags.
const Rgba white{1, 1, 1, 1};
const Rgba red{1, 0, 0, 1};
const Rgba lime{0, 1, 0, 1};
}  // namespace

TEST(Markup, ColourValues) {
    struct Case {
        std::u32string value;
        std::optional<Rgba> colour;
    };
    // Names ignore case and may be quoted. Hex values need six or eight digits, the last pair of
    // eight being alpha: 80 is 128 of 255. Four digits are refused.
    for (const Case& c : std::vector<Case>{
             {U"red", red},
             {U"lime", lime},
             {U"Green", Rgba{0x3d / 255.0f, 0xdc / 255.0f, 0x6a / 255.0f, 1}},  // lightened for dark panels
             {U"orange", Rgba{1, 165 / 255.0f, 0, 1}},
             {U"grey", Rgba{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
             {U"gray", Rgba{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
             {U"\"yellow\"", Rgba{1, 1, 0, 1}},
             {U"#00FF00", lime},
             {U"#ff000080", Rgba{1, 0, 0, 128 / 255.0f}},
             {U"#ff00", std::nullopt},
             {U"#gg0000", std::nullopt},
             {U"chartreuse-ish", std::nullopt},
             {U"", std::nullopt},
         }) {
        EXPECT_EQ(parseColour(c.value), c.colour) << std::string(c.value.begin(), c.value.end());
    }
}

TEST(Markup, TagsColourTheTextBetweenThem) {
    const auto styled = parseMarkup(U"a<color=red>b<color=#00ff00>c</color>d</color>e", white, true);
    EXPECT_EQ(styled.text, U"abcde");
    // Tags nest: a close brings back the colour around it, so "d" is red again and "e" is back to
    // the base white.
    EXPECT_EQ(styled.colours, (std::vector<Rgba>{white, red, lime, red, white}));
}

TEST(Markup, WhatIsNotAColourTagStaysText) {
    struct Case {
        std::u32string in, out;
    };
    for (const Case& c : std::vector<Case>{
             {U"<b>bold</b>", U"<b>bold</b>"},
             {U"<color=nope>x</color>", U"<color=nope>x</color>"},  // unknown colour: tag and close both shown
             {U"x</color>", U"x</color>"},                           // nothing to close
             {U"a < b > c", U"a < b > c"},
             {U"<color=red", U"<color=red"},                         // never closed with '>'
             {U"<color=red>open", U"open"},                          // colours to the end
         }) {
        EXPECT_EQ(parseMarkup(c.in, white, true).text, c.out);
    }
}

TEST(Markup, PlainModeShowsTagsAndFadesTagColours) {
    EXPECT_EQ(parseMarkup(U"<color=red>x</color>", white, false).text, U"<color=red>x</color>");
    const auto faded = parseMarkup(U"<color=red>x</color>", Rgba{1, 1, 1, 0.5f}, true);
    // Red, green and blue come from the tag, while the base colour's alpha of 0.5 carries through,
    // so fading a label fades its coloured words too.
    EXPECT_EQ(faded.colours.at(0), (Rgba{1, 0, 0, 0.5f}));
}

TEST_F(TextTest, MarkupColoursTheRightGlyphsAndIsNotDrawn) {
    const std::string source = "Get <color=lime>HOVERBOARD</color> now";
    const auto rich = engine.layout(style(), std::string_view(source), 0, 0);
    EXPECT_EQ(rich.text, U"Get HOVERBOARD now");
    for (const GlyphQuad& quad : rich.glyphs) {
        // "Get " takes positions 0 to 3 and the ten letters of the word 4 to 13.
        const bool inside = quad.cluster >= 4 && quad.cluster < 14;
        EXPECT_EQ(quad.colour, inside ? lime : white) << quad.cluster;
    }
    // The tag text adds no width, and with rich text off it is drawn as written.
    const auto plain = engine.layout(style(), std::string_view("Get HOVERBOARD now"), 0, 0);
    EXPECT_FLOAT_EQ(rich.width, plain.width);
    TextStyle literal = style();
    literal.richText = false;
    EXPECT_GT(engine.layout(literal, std::string_view(source), 0, 0).width, plain.width * 1.5f);

    // In pixels: the coloured word is green, the rest white.
    const RgbaImage image = renderToImage(rich, atlas);
    int limePixels = 0, whitePixels = 0, other = 0;
    const float split0 = quadsOf(rich, 4).at(0).rect.x;
    // Position 14 is a space without a quad, so the word's right limit is the left edge of the "n"
    // at 15.
    const float split1 = quadsOf(rich, 15).at(0).rect.x;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.at(x, y);
            // Faint edge pixels are left out. The others must hold the exact colour whatever their
            // alpha, so the image's colour is not multiplied by coverage.
            if (p[3] < 128) continue;
            const bool inWord = x >= split0 && x < split1;
            if (p[0] == 0 && p[1] == 255 && p[2] == 0) inWord ? ++limePixels : ++other;
            else if (p[0] == 255 && p[1] == 255 && p[2] == 255) inWord ? ++other : ++whitePixels;
            else ++other;
        }
    }
    EXPECT_GT(limePixels, 100);
    EXPECT_GT(whitePixels, 50);
    // Counts blended colours as well as a right colour on the wrong side of a limit.
    EXPECT_EQ(other, 0);
}
