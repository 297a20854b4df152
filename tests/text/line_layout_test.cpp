/*
 * Checks how text is cut into lines and where those lines are placed. Most tests lay out a string
 * through the fixture's engine and compare line ranges, widths and baselines with values worked
 * out from a simpler layout of the same text, so few numbers depend on the exact font. A box of 0
 * by 0 gives the unwrapped size that such comparisons start from. The break rule is also tested
 * alone through canBreakBefore, and the last test runs random mixed text through layout and
 * rendering to check what must hold for any input.
 */
#include <cmath>
#include <random>

#include "platform/desktop/text/line_breaker.h"
#include "text_fixture.h"

using namespace engine::text;

namespace {

// The end index is exclusive. A line number out of range throws from at() and fails the test
// instead of reading past the lines.
std::u32string lineText(const TextLayout& layout, size_t line) {
    const LayoutLine& l = layout.lines.at(line);
    return layout.text.substr(l.start, l.end - l.start);
}

}  // namespace

TEST_F(TextTest, WrapsAtSpacesWithinTheBox) {
    const auto single = engine.layout(style(), std::string_view("one two three four five six"), 0, 0);
    ASSERT_EQ(single.lines.size(), 1u);
    // Two lines of 45 percent hold at most 90 percent of the text, plus the one space dropped at
    // the break, so at least three lines are needed.
    const float box = single.width * 0.45f;
    const auto wrapped = engine.layout(style(), std::string_view("one two three four five six"), box, 300);
    ASSERT_GE(wrapped.lines.size(), 3u);
    std::u32string joined;
    for (size_t i = 0; i < wrapped.lines.size(); ++i) {
        EXPECT_LE(wrapped.lines[i].width, box) << i;
        const std::u32string words = lineText(wrapped, i);
        EXPECT_FALSE(words.empty());
        EXPECT_NE(words.front(), U' ');
        EXPECT_NE(words.back(), U' ');
        // The space at a break belongs to neither line, so one is put back between lines before
        // comparing with the source.
        joined += (i ? U" " : U"") + words;
    }
    EXPECT_EQ(joined, U"one two three four five six");  // nothing lost, nothing cut inside a word
    for (const GlyphQuad& quad : wrapped.glyphs) {
        // Ink can reach a little past a glyph's advance, hence two pixels of slack on both sides.
        EXPECT_GE(quad.rect.x, -2.0f);
        EXPECT_LE(quad.rect.x + quad.rect.width, box + 2.0f);
    }
    EXPECT_LE(wrapped.width, box);
    EXPECT_GT(wrapped.height, 2.5f * single.height);
}

TEST_F(TextTest, NoWrapKeepsOneLineUntilALineBreak) {
    TextStyle s = style();
    s.wrap = false;
    const auto layout = engine.layout(s, std::string_view("one two three\nfour\n\nfive"), 40, 300);
    // The double line break gives an empty line of its own: three words, "four", nothing, "five".
    ASSERT_EQ(layout.lines.size(), 4u);
    EXPECT_EQ(lineText(layout, 0), U"one two three");
    // With wrapping off the box width of 40 does not limit the line.
    EXPECT_GT(layout.lines[0].width, 40.0f);
    EXPECT_EQ(lineText(layout, 2), U"");
    EXPECT_EQ(lineText(layout, 3), U"five");
    const float advance = layout.lines[1].baseline - layout.lines[0].baseline;
    EXPECT_GT(advance, 24.0f);
    // The gap measured here starts at the empty line, which must take up as much height as one
    // with text.
    EXPECT_FLOAT_EQ(layout.lines[3].baseline - layout.lines[2].baseline, advance);
}

TEST_F(TextTest, LongWordIsCutWhereItOverflows) {
    const auto layout = engine.layout(style(), std::string_view("Supercalifragilistic"), 60, 300);
    ASSERT_GT(layout.lines.size(), 2u);
    std::u32string joined;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        EXPECT_LE(layout.lines[i].width, 60.0f);
        // Joined without a separator: a cut inside a word drops no character and adds no hyphen.
        joined += lineText(layout, i);
    }
    EXPECT_EQ(joined, U"Supercalifragilistic");
}

TEST_F(TextTest, CjkWrapsBetweenCharactersButNotBeforeClosingPunctuation) {
    const std::string text = "日本語のテキストを折り返します。";
    const auto single = engine.layout(style("JP"), std::string_view(text), 0, 0);
    // The average serves as the width of one character, since full-width characters share one
    // advance.
    const float perChar = single.width / static_cast<float>(single.text.size());
    // Room for 14.5 characters: the 15th is "。", which may not start a line, so "す。" moves down.
    const auto layout = engine.layout(style("JP"), std::string_view(text), perChar * 14.5f, 300);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(lineText(layout, 1), U"す。");
    const auto narrow = engine.layout(style("JP"), std::string_view(text), perChar * 5.5f, 300);
    // Five characters fit on a line, so the sixteen would split 5, 5, 5, 1. The full stop may not
    // start a line, so the third line gives up its last character and the split becomes 5, 5, 4,
    // 2.
    ASSERT_EQ(narrow.lines.size(), 4u);
    EXPECT_EQ(lineText(narrow, 0).size(), 5u);
    EXPECT_EQ(lineText(narrow, 3), U"す。");  // not a lone "。" on the last line
}

TEST_F(TextTest, HorizontalAlignmentPlacesEachLine) {
    const float box = 300;
    for (auto [align, expectLeft] : {std::pair{HorizontalAlign::Left, 0}, std::pair{HorizontalAlign::Center, 1},
                                     std::pair{HorizontalAlign::Right, 2}}) {
        TextStyle s = style();
        s.horizontal = align;
        const auto layout = engine.layout(s, std::string_view("Apply\nCancel the run"), box, 100);
        ASSERT_EQ(layout.lines.size(), 2u);
        for (const LayoutLine& line : layout.lines) {
            // Each line is placed by its own width: one 100 wide in the box of 300 starts at 0,
            // 100 or 200.
            const float expected = expectLeft == 0 ? 0 : expectLeft == 1 ? (box - line.width) / 2 : box - line.width;
            EXPECT_FLOAT_EQ(line.x, expected);
        }
        // The ink follows the line's place: first glyph near its start, last one near its end.
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            float minX = 1e9f, maxX = -1e9f;
            for (const GlyphQuad& q : layout.glyphs) {
                if (q.line != i) continue;
                minX = std::min(minX, q.rect.x);
                maxX = std::max(maxX, q.rect.x + q.rect.width);
            }
            // Letters have some blank space at their sides, so the ink is only near the line's
            // edges, not on them.
            EXPECT_NEAR(minX, layout.lines[i].x, 3.0f);
            EXPECT_NEAR(maxX, layout.lines[i].x + layout.lines[i].width, 3.0f);
        }
    }
}

TEST_F(TextTest, VerticalAlignmentAndLineSpacing) {
    const float boxHeight = 200;
    // Text and box stay fixed, so any difference between two results comes from the alignment or
    // the spacing.
    auto laidOut = [&](VerticalAlign align, float spacing) {
        TextStyle s = style();
        s.vertical = align;
        s.lineSpacing = spacing;
        return engine.layout(s, std::string_view("one\ntwo"), 300, boxHeight);
    };
    const auto top = laidOut(VerticalAlign::Top, 1.0f);
    const float ascent = top.lines[0].baseline;  // at the top the first baseline is one ascender down
    EXPECT_GT(ascent, 0.0f);
    // Alignment hands out the height left over: text 60 high in the box of 200 moves down by 70 in
    // the middle and by 140 at the bottom.
    EXPECT_FLOAT_EQ(laidOut(VerticalAlign::Middle, 1.0f).lines[0].baseline - ascent, (boxHeight - top.height) / 2);
    EXPECT_FLOAT_EQ(laidOut(VerticalAlign::Bottom, 1.0f).lines[0].baseline - ascent, boxHeight - top.height);

    const auto wide = laidOut(VerticalAlign::Top, 2.0f);
    const float normalGap = top.lines[1].baseline - top.lines[0].baseline;
    EXPECT_FLOAT_EQ(wide.lines[1].baseline - wide.lines[0].baseline, 2 * normalGap);
    // Two lines have one gap between them, so doubling the spacing adds exactly one normal gap;
    // the first line's ascent and the last line's descent are not scaled.
    EXPECT_FLOAT_EQ(wide.height - top.height, normalGap);
}

TEST_F(TextTest, MeasuresTheInk) {
    const auto empty = engine.layout(style(), std::string_view(""), 100, 100);
    // Width and height measure the text, not the box, so an empty string gives zero even in a box
    // of 100 by 100.
    EXPECT_EQ(empty.width, 0.0f);
    EXPECT_EQ(empty.height, 0.0f);
    EXPECT_TRUE(empty.glyphs.empty());
    const auto small = engine.layout(style("EN", "Body", 16), std::string_view("Loading..."), 0, 0);
    const auto big = engine.layout(style("EN", "Body", 32), std::string_view("Loading..."), 0, 0);
    EXPECT_NEAR(big.width, 2 * small.width, 0.1f * small.width);
    EXPECT_NEAR(big.height, 2 * small.height, 2.0f);
    // Trailing spaces are not part of the measured line.
    const auto spaced = engine.layout(style("EN", "Body", 16), std::string_view("Loading...   "), 0, 0);
    EXPECT_FLOAT_EQ(spaced.width, small.width);
}

TEST(LineBreaker, BreakOpportunities) {
    // Position i asks about a break between characters i - 1 and i. The text has ten characters,
    // so 0 and 10 have no character on one side and are refused.
    const std::u32string text = U"ab cd日本。（本";
    EXPECT_FALSE(canBreakBefore(text, 0));
    EXPECT_FALSE(canBreakBefore(text, 1));  // inside a word
    EXPECT_FALSE(canBreakBefore(text, 2));  // before the space itself
    EXPECT_TRUE(canBreakBefore(text, 3));   // after the space
    EXPECT_TRUE(canBreakBefore(text, 5));   // Latin to ideograph
    EXPECT_TRUE(canBreakBefore(text, 6));   // between ideographs
    EXPECT_FALSE(canBreakBefore(text, 7));  // before the full stop
    EXPECT_TRUE(canBreakBefore(text, 8));   // after the full stop
    EXPECT_FALSE(canBreakBefore(text, 9));  // after an opening bracket
    EXPECT_FALSE(canBreakBefore(text, 10)); // past the end
}

TEST_F(TextTest, RandomMixedTextKeepsEveryCharacterInOrder) {
    // Pieces from every script the game shows, with markup and breaks, at random box widths.
    const std::vector<std::string> pieces = {"Score", " ", "120", "نقطة", "مرحبا", "日本語", "。", "한국어",
                                             "Tiếng", "Русский", "\n", "<color=red>", "</color>", "(", ")",
                                             "<b>", "  ", "WWWWWWWW", "\xFF", "\t"};
    // The fixed seed gives the same sequence of numbers on each run, so a failing round can be
    // repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        std::string text;
        // From 0 to 11 pieces, so empty text comes up too. The pieces include a lone 0xFF byte,
        // which is not valid UTF-8, and tags that may be unpaired.
        const int count = static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
        // A width from 0 to 199. Zero stands for no limit, and the small ones are narrower than
        // many single letters at the larger sizes.
        const float box = static_cast<float>(random() % 200);
        TextStyle s = style(random() % 2 ? "SA" : "JP", random() % 2 ? "Title" : "Body", 8.0f + random() % 30);
        const auto layout = engine.layout(s, std::string_view(text), box, 100);
        // Where the previous line ended. A line may start there or later, so lines cannot overlap
        // or go backwards.
        size_t expectedStart = 0;
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const LayoutLine& line = layout.lines[i];
            ASSERT_GE(line.start, expectedStart) << text;
            ASSERT_LE(line.end, layout.text.size()) << text;
            // Only spaces and line breaks may be skipped between lines.
            for (size_t c = expectedStart; c < line.start; ++c) {
                ASSERT_TRUE(layout.text[c] == U' ' || layout.text[c] == U'\n') << text;
            }
            expectedStart = line.end;
        }
        for (const GlyphQuad& quad : layout.glyphs) {
            ASSERT_LT(quad.cluster, layout.text.size());
            ASSERT_LT(quad.line, layout.lines.size());
            const LayoutLine& line = layout.lines[quad.line];
            // Each quad must belong to a character of the line it is placed on, so characters
            // skipped between lines draw nothing.
            ASSERT_TRUE(quad.cluster >= line.start && quad.cluster < line.end) << text;
        }
        // The image is not looked at; rendering only has to get through. The atlas is shared by
        // the 200 rounds, so it keeps meeting new sizes and faces.
        renderToImage(layout, atlas);
    }
}
